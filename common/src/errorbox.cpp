#include "common/errorbox.h"

#include "common/identity.h"
#include "common/runtime.h"

#include <QMessageBox>

#include <utility>

namespace common {

namespace {

ErrorBox& CurrentBox()
{
    static ErrorBox box;
    return box;
}

void ShowModalBox(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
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
