// dragsource <length> <x> <y>: a window at x, y of the screen that, once
// the mouse is pressed in it and moved, drags a text of `length` sevens
// ("over": one more than a field holds) offered to be copied or moved (moved if the target lets it choose), as
// an editor drags its selection. Prints what the drag ended in ("moved",
// "copied", "ignored") and stays a while, so that the target can still
// fetch the text.
#include "common/fields.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace {

class Source : public QWidget {
public:
    explicit Source(int length) : length_(length) {}

protected:
    void mousePressEvent(QMouseEvent*) override { pressed_ = true; }
    void mouseMoveEvent(QMouseEvent*) override
    {
        if (!std::exchange(pressed_, false))
            return;
        auto* data = new QMimeData;
        data->setText(QString(length_, QLatin1Char('7')));
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
        std::printf("%s\n", action == Qt::MoveAction ? "moved" : action == Qt::CopyAction ? "copied" : "ignored");
        std::fflush(stdout);
        QTimer::singleShot(5000, qApp, &QCoreApplication::quit);
    }

private:
    int length_;
    bool pressed_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: dragsource <length> <x> <y>\n");
        return 2;
    }
    QApplication application(argc, argv);
    const bool over = std::string_view(argv[1]) == "over";
    Source source(over ? common::kLongestFieldText + 1 : std::atoi(argv[1]));
    source.setWindowTitle(QStringLiteral("Ziehquelle"));
    source.setGeometry(std::atoi(argv[2]), std::atoi(argv[3]), 200, 60);
    source.show();
    QTimer::singleShot(60000, &application, &QCoreApplication::quit);
    return application.exec();
}
