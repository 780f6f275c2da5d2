// The floor the programs are measured against: a bare Qt Widgets window set
// up from the program's own form (window.ui through uic), with no handlers
// and none of the program's start.
//
//   baseline_<window> [--writes BUTTON=EDIT,EDIT,...]...
//
// One executable per window, each compiled with its program's form and with
// the program's window icon compiled in as the program has it. Compiled with
// KT_BARE_WINDOW (bare_<window>) it is the truly bare window: the toolkit's
// default font, no icon, labels as the form sizes them.
//
// With --writes every control is enabled, and a click on a button named
// there (by object name) rewrites the listed edit fields with new numbers
// (a field wider than 150 pixels gets a list of ten numbers, as the number
// list's wide fields show): the same drawing as a program's handler that
// writes those fields.
#include "ui_window.h"

#include <QApplication>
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
#include <vector>

namespace {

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
    if (argc % 2 == 0) {
        std::fprintf(stderr, "usage: %s [--writes BUTTON=EDIT,...]...\n", argv[0]);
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
#ifndef KT_BARE_WINDOW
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
#endif

    // The form sizes the client and carries the frame's place.
    QWidget window;
    KT_FORM_NAMESPACE::Ui::TForm1 ui;
    ui.setupUi(&window);
#ifndef KT_BARE_WINDOW
    for (QLabel* label : window.findChildren<QLabel*>())
        label->resize(label->sizeHint()); // labels size to their text, uncut
#endif
    if (clickable) {
        for (QWidget* control : window.findChildren<QWidget*>())
            control->setEnabled(true);
    }

    int counter = 0;
    for (const auto& [name, fieldNames] : writes) {
        QPushButton* const button = window.findChild<QPushButton*>(name);
        if (!button) {
            std::fprintf(stderr, "%s: the form has no button %s\n", argv[0], qPrintable(name));
            return 2;
        }
        std::vector<QLineEdit*> fields;
        for (const QString& fieldName : fieldNames) {
            QLineEdit* const field = window.findChild<QLineEdit*>(fieldName);
            if (!field) {
                std::fprintf(stderr, "%s: the form has no field %s\n", argv[0], qPrintable(fieldName));
                return 2;
            }
            fields.push_back(field);
        }
        QObject::connect(button, &QPushButton::clicked, &window, [fields, &counter] {
            ++counter;
            for (QLineEdit* field : fields)
                field->setText(NewText(field, counter));
        });
    }

    window.move(window.property("framePosition").toPoint());
    window.show();
    return application.exec();
}
