#include "common/fields.h"

#include <QLineEdit>

#include <limits>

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

void HoldWholeTexts(QWidget& form)
{
    for (QLineEdit* edit : form.findChildren<QLineEdit*>())
        edit->setMaxLength(std::numeric_limits<int>::max());
}

} // namespace common
