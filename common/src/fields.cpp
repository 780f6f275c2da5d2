#include "common/fields.h"

#include "common/errorbox.h"
#include "common/identity.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>

namespace common {

void ShowTextsFromStart(QWidget& form)
{
    for (QLineEdit* edit : form.findChildren<QLineEdit*>()) {
        QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] {
            // setText() clears the modified flag; typing sets it.
            if (!edit->isModified())
                edit->setCursorPosition(0);
        });
    }
}

namespace {

// Refuses a text longer than the limit. The field undoes an edit its
// validator refuses, so the text stays as it was; the box saying so comes
// once the edit is over.
class LengthLimit : public QValidator {
public:
    explicit LengthLimit(QLineEdit& edit) : QValidator(&edit) {}

    State validate(QString& text, int&) const override
    {
        if (text.size() <= kLongestFieldText)
            return Acceptable;
        if (!saying_) {
            saying_ = true;
            QTimer::singleShot(0, this, [this] {
                saying_ = false;
                ShowErrorBox(ProgramName(),
                             QStringLiteral("Der Text ist zu lang und wurde nicht übernommen: ein Feld hält "
                                            "höchstens %1 Zeichen.")
                                 .arg(kLongestFieldText));
            });
        }
        return Invalid;
    }

private:
    mutable bool saying_ = false;
};

} // namespace

void HoldWholeTexts(QWidget& form)
{
    for (QLineEdit* edit : form.findChildren<QLineEdit*>()) {
        // One character past the limit: the field inserts no more of a paste
        // than that (it would keep an undo step per character), and the
        // validator refuses the whole edit.
        edit->setMaxLength(kLongestFieldText + 1);
        edit->setValidator(new LengthLimit(*edit));
    }
}

} // namespace common
