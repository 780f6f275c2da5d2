#include "common/errorbox.h"

#include "common/identity.h"
#include "common/runtime.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

#include <utility>

namespace common {

namespace {

ErrorBox& CurrentBox()
{
    static ErrorBox box;
    return box;
}

// The program's window the box belongs to: the active one, else the one
// shown.
QWidget* OwnWindow()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowType() == Qt::Window)
            return widget;
    return nullptr;
}

// The screen's area the box must stay inside: that of the active window's
// screen, or the primary one.
QRect AvailableArea()
{
    const QWidget* window = QApplication::activeWindow();
    const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Longer texts are never laid out as the message box's label: wrapped at
// the box's width they are taller than any screen, and laying them out
// costs seconds.
constexpr qsizetype kLongestLabel = 20000;

// Whether the message box shows the text whole inside the area: laid out
// as it would be shown, though not put on the screen, its label holds all
// its lines and its frame fits the area.
bool LabelFits(const QString& title, const QString& text, const QRect& area)
{
    if (text.size() > kLongestLabel)
        return false;
    if (area.isEmpty())
        return true;
    QMessageBox probe(QMessageBox::Critical, title, text, QMessageBox::Ok);
    probe.setTextFormat(Qt::PlainText);
    probe.setAttribute(Qt::WA_DontShowOnScreen);
    probe.show();
    const QSize size = probe.size();
    // The label is no lower than its lines need, even wrapped anywhere.
    bool whole = true;
    if (const auto* label = probe.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        const QRect inside = label->contentsRect();
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, inside.width(), 1 << 24),
                                                               Qt::TextWrapAnywhere | Qt::TextExpandTabs, text);
        whole = needed.height() <= inside.height() + 2;
    }
    probe.hide();
    // A title bar and a border, as window managers draw them.
    return whole && size.grownBy(QMargins(8, 40, 8, 8)).width() <= area.width() &&
           size.grownBy(QMargins(8, 40, 8, 8)).height() <= area.height();
}

// The longest message shown as it is: no program writes a longer one (a
// field holds kLongestFieldText characters), and laying out a longer line
// costs seconds. A longer one has its lines cut into pieces of kPiece.
constexpr qsizetype kLongestUncut = 1000000;
constexpr qsizetype kPiece = 4096;
// A run of characters with no blank longer than this is wrapped anywhere:
// wrapped at word boundaries, the layout of such a run grows with its
// square.
constexpr qsizetype kLongestWord = 2000;

// A read-only text that shows a long text whole: a block of the document
// for each of its lines (each line of a message too long to lay out quickly
// cut into pieces of at most kPiece characters); a copy gives the text as
// it was.
class WholeText : public QPlainTextEdit {
public:
    explicit WholeText(const QString& text) : text_(text)
    {
        const qsizetype piece = text.size() > kLongestUncut ? kPiece : text.size() + 1;
        QString shown;
        shown.reserve(text.size() + text.size() / kPiece + 1);
        qsizetype lineStart = 0;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            const bool breaks = i < text.size() && EndsBlock(text[i]);
            if (i < text.size() && !breaks && i - lineStart < piece)
                continue;
            if (!starts_.isEmpty())
                shown += QLatin1Char('\n');
            starts_.append(lineStart);
            shown += QStringView(text).mid(lineStart, i - lineStart);
            // A character that ends a block stands for the break itself; so
            // does a CR before an LF with it.
            if (breaks && text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            lineStart = breaks ? i + 1 : i;
        }
        setWordWrapMode(HasLongWord(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
        setPlainText(shown);
    }

    // The height the text needs at the field's width with no scroll bar,
    // its frame included, laid out as the field lays it out; counted no
    // further than `most`.
    int NeededHeight(int most) const
    {
        const QTextDocument& text = *document();
        const qreal margin = text.documentMargin();
        const qreal width = contentsRect().width() - 2 * margin;
        QTextOption option = text.defaultTextOption();
        option.setWrapMode(wordWrapMode());
        // The field scrolls once its last line is no more than a pixel
        // above its bottom margin.
        qreal height = 2 * margin + 2 * frameWidth() + 1;
        for (QTextBlock block = text.begin(); block.isValid() && height <= most; block = block.next()) {
            QTextLayout layout(block.text(), font());
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid() && height <= most; line = layout.createLine()) {
                line.setLeadingIncluded(true);
                line.setLineWidth(width);
                height += line.height() + (line.leading() < 0 ? qCeil(line.leading()) : 0);
            }
            layout.endLayout();
        }
        return std::min(most, qCeil(height));
    }

protected:
    QMimeData* createMimeDataFromSelection() const override
    {
        const QTextCursor cursor = textCursor();
        auto* data = new QMimeData;
        const qsizetype from = Original(cursor.selectionStart());
        data->setText(text_.mid(from, Original(cursor.selectionEnd()) - from));
        return data;
    }

private:
    // The characters the document makes a block's end of.
    static bool EndsBlock(QChar c)
    {
        return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator ||
               c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1;
    }

    static bool HasLongWord(const QString& text)
    {
        qsizetype run = 0;
        for (const QChar c : text) {
            run = c.isSpace() ? 0 : run + 1;
            if (run > kLongestWord)
                return true;
        }
        return false;
    }

    // The place in the text of a place in the document.
    qsizetype Original(int position) const
    {
        const QTextBlock block = document()->findBlock(position);
        return starts_.value(block.blockNumber()) + (position - block.position());
    }

    QString text_;
    QList<qsizetype> starts_;
};

// A text too long for the message box: the same icon, title and OK, the
// text whole in a read-only field that scrolls and can be selected and
// copied, as high as its text needs, the box inside the area and centred
// on its window.
void ShowScrollingBox(const QString& title, const QString& text, const QRect& area)
{
    QDialog box;
    box.setWindowTitle(title);
    auto* icon = new QLabel;
    const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    icon->setPixmap(box.style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &box).pixmap(side, side));
    auto* message = new WholeText(text);
    message->setObjectName(QStringLiteral("ErrorText"));
    message->setReadOnly(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    message->setAccessibleName(title);
    // No higher than its text, however few lines it has; wrapped, it never
    // scrolls sideways.
    message->setMinimumSize(1, 1);
    message->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    auto* layout = new QGridLayout(&box);
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    layout->addWidget(message, 0, 1);
    layout->addWidget(buttons, 1, 0, 1, 2);
    buttons->button(QDialogButtonBox::Ok)->setFocus();

    // Room for a window frame around it on every side; 800 wide, as high
    // as the text needs.
    const QRect inside = area.isEmpty() ? QRect(0, 0, 800, 600) : area.adjusted(16, 40, -16, -16);
    const int width = std::min(800, inside.width());
    constexpr int kProbeHeight = 400;
    box.resize(width, kProbeHeight);
    layout->activate();
    const int around = box.height() - message->height();
    const int height = std::min(inside.height(), around + message->NeededHeight(std::max(0, inside.height() - around)));
    const QSize size = QSize(width, std::max(height, box.minimumSizeHint().height())).boundedTo(inside.size());
    box.resize(size);
    // Centred on its window, as far as the screen's area lets it.
    QRect placed(QPoint(), size);
    const QWidget* window = OwnWindow();
    placed.moveCenter(window ? window->frameGeometry().center() : inside.center());
    placed.moveLeft(std::clamp(placed.left(), inside.left(), std::max(inside.left(), inside.right() + 1 - size.width())));
    placed.moveTop(std::clamp(placed.top(), inside.top(), std::max(inside.top(), inside.bottom() + 1 - size.height())));
    box.move(placed.topLeft());
    box.exec();
}

void ShowModalBox(const QString& title, const QString& text)
{
    const QRect area = AvailableArea();
    if (!LabelFits(title, text, area)) {
        ShowScrollingBox(title, text, area);
        return;
    }
    // Centred on its window, not on the screen.
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, OwnWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void ShowErrorBox(const QString& title, const QString& text)
{
    if (CurrentBox())
        CurrentBox()(title, text);
    else
        ShowModalBox(title, text);
}

ErrorBox SetErrorBox(ErrorBox box) { return std::exchange(CurrentBox(), std::move(box)); }

void ReportError(const std::exception& error)
{
    // A conversion's message holds the typed text whole, NUL characters
    // included; what() would end at the first of them.
    QString message;
    if (const auto* conversion = dynamic_cast<const ConversionError*>(&error))
        message = QString::fromUtf8(conversion->message().data(), qsizetype(conversion->message().size()));
    else
        message = QString::fromUtf8(error.what());
    ShowErrorBox(ProgramName(), message + QLatin1Char('.'));
}

} // namespace common
