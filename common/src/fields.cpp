#include "common/fields.h"

#include "common/errorbox.h"
#include "common/identity.h"

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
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

// Says, once the edit is over, that a text was refused.
void SayRefused(const QObject& context, bool& saying)
{
    if (saying)
        return;
    saying = true;
    QTimer::singleShot(0, &context, [&saying] {
        saying = false;
        ShowErrorBox(ProgramName(), QStringLiteral("Der Text ist zu lang und wurde nicht übernommen: ein Feld hält "
                                                   "höchstens %1 Zeichen.")
                                        .arg(kLongestFieldText));
    });
}

// Refuses any edit that makes the text longer than the limit. The field
// undoes an edit its validator refuses, so the text stays as it was; but
// undoing a long insertion costs seconds, so the texts that come whole
// (pasted by key, by the middle button or from the context menu, dropped)
// are measured before the field takes them.
class LengthLimit : public QValidator {
public:
    explicit LengthLimit(QLineEdit& edit) : QValidator(&edit), edit_(edit)
    {
        edit.installEventFilter(this);
        edit.setContextMenuPolicy(Qt::CustomContextMenu);
        connect(&edit, &QWidget::customContextMenuRequested, this, &LengthLimit::ContextMenu);
    }

    State validate(QString& text, int&) const override
    {
        if (text.size() <= kLongestFieldText)
            return Acceptable;
        SayRefused(*this, saying_);
        return Invalid;
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (edit_.isReadOnly())
            return false;
        const QMimeData* dropped = nullptr;
        switch (event->type()) {
        case QEvent::KeyPress:
            return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) && Refuses(QClipboard::Clipboard);
        case QEvent::MouseButtonRelease:
            return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
                   QGuiApplication::clipboard()->supportsSelection() && Refuses(QClipboard::Selection);
        case QEvent::Drop:
            dropped = static_cast<QDropEvent*>(event)->mimeData();
            if (dropped && dropped->hasText() && TooLong(dropped->text().size())) {
                static_cast<QDropEvent*>(event)->ignore();
                SayRefused(*this, saying_);
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    // Whether the field's text would be too long with `incoming` characters
    // in place of its selection.
    bool TooLong(qsizetype incoming) const
    {
        return edit_.text().size() - edit_.selectedText().size() + incoming > kLongestFieldText;
    }

    bool Refuses(QClipboard::Mode mode)
    {
        if (!TooLong(QGuiApplication::clipboard()->text(mode).size()))
            return false;
        SayRefused(*this, saying_);
        return true;
    }

    // The field's own menu, its Paste measured first.
    void ContextMenu(QPoint position)
    {
        QMenu* menu = edit_.createStandardContextMenu();
        // Paste is the action named as the field names it, its shortcut
        // after a tab.
        for (QAction* paste : menu->actions()) {
            if (paste->text().section(QLatin1Char('\t'), 0, 0) != QLineEdit::tr("&Paste"))
                continue;
            paste->disconnect(&edit_);
            connect(paste, &QAction::triggered, &edit_, [this] {
                if (!Refuses(QClipboard::Clipboard))
                    edit_.paste();
            });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(edit_.mapToGlobal(position));
    }

    QLineEdit& edit_;
    mutable bool saying_ = false;
};

} // namespace

void HoldWholeTexts(QWidget& form)
{
    for (QLineEdit* edit : form.findChildren<QLineEdit*>()) {
        // One character past the limit: the field inserts no more of a text
        // than that (it keeps an undo step per character), and the
        // validator refuses the whole edit.
        edit->setMaxLength(kLongestFieldText + 1);
        edit->setValidator(new LengthLimit(*edit));
    }
}

} // namespace common
