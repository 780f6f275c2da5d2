// The floor the programs are measured against: a bare Qt Widgets window
// built in code with the same controls, places, sizes and texts as one of
// the three windows, no layout file and no handlers.
//
//   baseline_<window> [--writes CAPTION=EDIT,EDIT,...]...
//
// One executable per window (BASELINE_LAYOUT names it), each with the
// program's window icon compiled in as the program has it.
//
// With --writes every button is enabled, and a click on a button named there
// rewrites the listed edit fields with new numbers (a field wider than 150
// pixels gets a list of ten numbers, as the number list's wide fields show):
// the same drawing as a program's handler that writes those fields.
#include "layouts.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <map>
#include <span>
#include <vector>

namespace {

struct Window {
    std::span<const baseline::Control> controls;
    QPoint position;
    QSize clientSize;
};

#ifndef BASELINE_LAYOUT
#error "BASELINE_LAYOUT names the window: kartentisch, kartenprobe or zahlenliste"
#endif

bool Choose(const char* name, Window& window)
{
    using namespace baseline;
    if (std::strcmp(name, "kartentisch") == 0)
        window = {kKartentisch, {359, 116}, {665, 560}};
    else if (std::strcmp(name, "kartenprobe") == 0)
        window = {kKartenprobe, {192, 109}, {665, 560}};
    else if (std::strcmp(name, "zahlenliste") == 0)
        window = {kZahlenliste, {192, 109}, {862, 613}};
    else
        return false;
    return true;
}

QString NewText(const QLineEdit* field, int counter)
{
    if (field->width() <= 150)
        return QString::number(counter % 1000);
    QStringList numbers;
    for (int i = 0; i < 10; ++i)
        numbers << QString::number((counter * 37 + i * 11) % 100);
    return numbers.join(QStringLiteral(", "));
}

} // namespace

int main(int argc, char** argv)
{
    Window layout;
    if (!Choose(BASELINE_LAYOUT, layout) || argc % 2 == 0) {
        std::fprintf(stderr, "usage: %s [--writes CAPTION=EDIT,...]...\n", argv[0]);
        return 2;
    }
    bool clickable = false;
    std::map<QString, QStringList> writes;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--writes") != 0)
            continue;
        clickable = true;
        const QString value = QString::fromUtf8(argv[i + 1]);
        const qsizetype equals = value.lastIndexOf(QLatin1Char('='));
        writes[value.left(equals)] = value.mid(equals + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    }

    QApplication application(argc, argv);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/icon/%1.png").arg(size);
        if (QFile::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Form1"));
    std::map<QString, QLineEdit*> edits;
    std::vector<QPushButton*> buttons;
    for (const baseline::Control& c : layout.controls) {
        QWidget* widget = nullptr;
        const QString text = QString::fromUtf8(c.text);
        switch (c.kind) {
        case baseline::Kind::Label:
            widget = new QLabel(text, &window);
            break;
        case baseline::Kind::Edit:
            widget = edits[QString::fromUtf8(c.name)] = new QLineEdit(text, &window);
            break;
        case baseline::Kind::Button:
            buttons.push_back(new QPushButton(text, &window));
            widget = buttons.back();
            break;
        case baseline::Kind::Box:
            widget = new QCheckBox(text, &window);
            break;
        }
        widget->setGeometry(c.x, c.y, c.width, c.height);
        if (c.kind == baseline::Kind::Label)
            widget->resize(widget->sizeHint()); // labels size to their text, uncut
        widget->setEnabled(c.enabled || clickable);
    }

    int counter = 0;
    for (QPushButton* button : buttons) {
        const auto given = writes.find(button->text());
        if (given == writes.end())
            continue;
        std::vector<QLineEdit*> fields;
        for (const QString& name : given->second)
            if (edits.count(name))
                fields.push_back(edits[name]);
        QObject::connect(button, &QPushButton::clicked, &window, [fields, &counter] {
            ++counter;
            for (QLineEdit* field : fields)
                field->setText(NewText(field, counter));
        });
    }

    window.resize(layout.clientSize);
    window.move(layout.position);
    window.show();
    return application.exec();
}
