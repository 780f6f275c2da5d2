#include "common/fields.h"

#include "common/errorbox.h"
#include "common/identity.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QValidator>

#include <optional>
#include <utility>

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
// are measured before the field takes them. A text set whole (as the
// accessibility interface sets it) is measured by the field's interface.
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

    // Whether the field takes `text` in place of its own; if not, says so.
    bool Takes(const QString& text) const
    {
        if (text.size() <= kLongestFieldText)
            return true;
        SayRefused(*this, saying_);
        return false;
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (edit_.isReadOnly())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) && Refuses(QClipboard::Clipboard);
        case QEvent::MouseButtonRelease:
            return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
                   QGuiApplication::clipboard()->supportsSelection() && Refuses(QClipboard::Selection);
        case QEvent::DragEnter:
            // Measured once per drag: a text from another program is
            // fetched anew each time it is read.
            refusingDrag_ = DropTooLong(*static_cast<QDropEvent*>(event));
            return false;
        case QEvent::DragMove:
            // The source learns from the answer to each move whether and
            // how its text would be taken: refused, it keeps it and drops
            // nothing.
            if (!refusingDrag_)
                return false;
            static_cast<QDragMoveEvent*>(event)->ignore();
            return true;
        case QEvent::DragLeave:
            // A refused drag let go over the field ends here, not in a drop.
            if (std::exchange(refusingDrag_, false) && edit_.rect().contains(edit_.mapFromGlobal(QCursor::pos())))
                SayRefused(*this, saying_);
            return false;
        case QEvent::Drop: {
            refusingDrag_ = false;
            auto* drop = static_cast<QDropEvent*>(event);
            if (!DropTooLong(*drop))
                return false;
            drop->setDropAction(Qt::IgnoreAction);
            drop->ignore();
            SayRefused(*this, saying_);
            return true;
        }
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

    // A drop goes in at the place it is let go, the selection kept (moved
    // within the field, the text keeps its length).
    bool DropTooLong(const QDropEvent& drop) const
    {
        const QMimeData* dropped = drop.mimeData();
        return drop.source() != &edit_ && dropped && dropped->hasText() &&
               edit_.text().size() + dropped->text().size() > kLongestFieldText;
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
    bool refusingDrag_ = false;
};

// A held field's accessibility interface: the toolkit's own, except that
// text inserted or set through it (AT-SPI's editable text) is measured
// first and refused whole past the limit, as the field sets such a text
// without undoing it; that the word or sentence at the end of the text is
// the one that ends there (the toolkit's line edit never returns from that
// question); and that the text's attributes run over the whole text.
class HeldFieldInterface final : public QAccessibleInterface,
                                 public QAccessibleEditableTextInterface,
                                 public QAccessibleTextInterface {
public:
    explicit HeldFieldInterface(QAccessibleInterface& toolkit)
        : toolkit_(toolkit), toolkitId_(QAccessible::uniqueId(&toolkit))
    {
    }
    ~HeldFieldInterface() override
    {
        if (QAccessible::accessibleInterface(toolkitId_) == &toolkit_)
            QAccessible::deleteAccessibleInterface(toolkitId_);
    }
    HeldFieldInterface(const HeldFieldInterface&) = delete;
    HeldFieldInterface& operator=(const HeldFieldInterface&) = delete;

    bool isValid() const override { return toolkit_.isValid(); }
    QObject* object() const override { return toolkit_.object(); }
    QWindow* window() const override { return toolkit_.window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return toolkit_.relations(match);
    }
    QAccessibleInterface* focusChild() const override { return toolkit_.focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return toolkit_.childAt(x, y); }
    QAccessibleInterface* parent() const override { return toolkit_.parent(); }
    QAccessibleInterface* child(int index) const override { return toolkit_.child(index); }
    int childCount() const override { return toolkit_.childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return toolkit_.indexOfChild(child); }
    QString text(QAccessible::Text t) const override { return toolkit_.text(t); }
    void setText(QAccessible::Text t, const QString& text) override { toolkit_.setText(t, text); }
    QRect rect() const override { return toolkit_.rect(); }
    QAccessible::Role role() const override { return toolkit_.role(); }
    QAccessible::State state() const override { return toolkit_.state(); }
    QColor foregroundColor() const override { return toolkit_.foregroundColor(); }
    QColor backgroundColor() const override { return toolkit_.backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        if (type == QAccessible::TextInterface && toolkit_.textInterface())
            return static_cast<QAccessibleTextInterface*>(this);
        return toolkit_.interface_cast(type);
    }

    // The text as the toolkit has it, but for the end of it.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        Text().selection(selectionIndex, startOffset, endOffset);
    }
    int selectionCount() const override { return Text().selectionCount(); }
    void addSelection(int startOffset, int endOffset) override { Text().addSelection(startOffset, endOffset); }
    void removeSelection(int selectionIndex) override { Text().removeSelection(selectionIndex); }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        Text().setSelection(selectionIndex, startOffset, endOffset);
    }
    int cursorPosition() const override { return Text().cursorPosition(); }
    void setCursorPosition(int position) override { Text().setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override { return Text().text(startOffset, endOffset); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override
    {
        return Text().textBeforeOffset(offset, boundaryType, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override
    {
        return Text().textAfterOffset(offset, boundaryType, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override
    {
        const int length = Text().characterCount();
        if (length > 0 && (offset == -1 || offset >= length) &&
            (boundaryType == QAccessible::WordBoundary || boundaryType == QAccessible::SentenceBoundary))
            return Text().textBeforeOffset(length, boundaryType, startOffset, endOffset);
        return Text().textAtOffset(offset, boundaryType, startOffset, endOffset);
    }
    int characterCount() const override { return Text().characterCount(); }
    QRect characterRect(int offset) const override { return Text().characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override { return Text().offsetAtPoint(point); }
    void scrollToSubstring(int startIndex, int endIndex) override { Text().scrollToSubstring(startIndex, endIndex); }
    // A line edit has no text attributes: one run of none spans its whole
    // text. (The toolkit's answers an empty run at the offset, which a
    // screen reader joins into a run one character short of the text, and
    // reads that far.)
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        const QString attributes = Text().attributes(offset, startOffset, endOffset);
        if (attributes.isEmpty() && *startOffset == *endOffset) {
            *startOffset = 0;
            *endOffset = Text().characterCount();
        }
        return attributes;
    }

    // The text as the toolkit would make it, measured first.
    void deleteText(int startOffset, int endOffset) override { Editable().deleteText(startOffset, endOffset); }
    void insertText(int offset, const QString& text) override
    {
        if (Takes(Field().text().insert(offset, text)))
            Editable().insertText(offset, text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        if (Takes(Field().text().replace(startOffset, endOffset - startOffset, text)))
            Editable().replaceText(startOffset, endOffset, text);
    }

private:
    QLineEdit& Field() const { return *static_cast<QLineEdit*>(toolkit_.object()); }
    QAccessibleEditableTextInterface& Editable() const { return *toolkit_.editableTextInterface(); }
    QAccessibleTextInterface& Text() const { return *toolkit_.textInterface(); }
    bool Takes(const QString& text) const
    {
        const auto* limit = dynamic_cast<const LengthLimit*>(Field().validator());
        return !limit || limit->Takes(text);
    }

    QAccessibleInterface& toolkit_;
    QAccessible::Id toolkitId_;
};

// Makes every line edit's interface around the toolkit's, which the
// toolkit makes (and keeps with the field) while this factory steps aside.
// A field that holds no limit takes what the toolkit's takes.
QAccessibleInterface* FieldInterface(const QString& className, QObject* object)
{
    static bool stepAside = false;
    if (stepAside || className != QLatin1String("QLineEdit"))
        return nullptr;
    stepAside = true;
    QAccessibleInterface* toolkit = QAccessible::queryAccessibleInterface(object);
    stepAside = false;
    if (!toolkit || !toolkit->editableTextInterface())
        return nullptr;
    return new HeldFieldInterface(*toolkit);
}

// A line edit that takes the focus by key selects its text, and the toolkit
// reports that selection before the focus: a screen reader then reads the
// selected text of a field it has not named yet, and reads it again with
// the field's name. From a line edit's focus-in until its focus is
// reported, the report of its selection is held, and sent after the focus.
class FocusBeforeSelection final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && QAccessible::isActive() && qobject_cast<QLineEdit*>(watched))
            Hold(*watched);
        return false;
    }

private:
    struct Selection {
        int start;
        int end;
        int cursor;
    };
    // The field taking the focus (while holding: it may be gone), the
    // selection it reported, and the update handler there was before.
    struct Holding {
        bool holding = false;
        QPointer<QObject> field;
        std::optional<Selection> selection;
        QAccessible::UpdateHandler previous = nullptr;
    };
    static Holding& Held()
    {
        static Holding held;
        return held;
    }

    static void Hold(QObject& field)
    {
        Release();
        Held().holding = true;
        Held().field = &field;
        Held().previous = QAccessible::installUpdateHandler(Update);
        // Should the focus not be reported, the selection is reported as
        // soon as the event loop runs again.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &Release, Qt::QueuedConnection);
    }

    static void Update(QAccessibleEvent* event)
    {
        if (event->object() && event->object() == Held().field) {
            if (event->type() == QAccessible::TextSelectionChanged) {
                const auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
                Held().selection =
                    Selection{selection->selectionStart(), selection->selectionEnd(), selection->cursorPosition()};
                return;
            }
            if (event->type() == QAccessible::Focus) {
                Forward(*event);
                Release();
                return;
            }
        }
        Forward(*event);
    }

    // Sends a report on as it would go without this handler.
    static void Forward(QAccessibleEvent& event)
    {
        if (QAccessible::UpdateHandler previous = Held().previous) {
            previous(&event);
            return;
        }
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(&event);
        QAccessible::installUpdateHandler(Update);
    }

    static void Release()
    {
        if (!Held().holding)
            return;
        const Holding held = std::exchange(Held(), {});
        QAccessible::installUpdateHandler(held.previous);
        if (held.field && held.selection) {
            QAccessibleTextSelectionEvent selection(held.field, held.selection->start, held.selection->end);
            selection.setCursorPosition(held.selection->cursor);
            QAccessible::updateAccessibility(&selection);
        }
    }
};

} // namespace

void InstallFieldInterfaces()
{
    QAccessible::installFactory(FieldInterface);
    // Once per application object, which owns it.
    static QPointer<FocusBeforeSelection> ordering;
    if (!ordering) {
        ordering = new FocusBeforeSelection(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(ordering);
    }
}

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
