// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// A window of another program for the real-display tests: pressed, it drags
// the text given on its command line, as a text editor drags a selection.
// Prints "started" as the drag begins, "accepted" when the window under the
// pointer takes the drop, "fetched" each time the program it is dropped on asks
// for the text and "ended" once the drag is over, so a test waits for each.
// Usage: zelvano_drag_source TEXT
#include <cstdio>
#include <utility>

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

namespace {

void Say(const char* what)
{
    std::printf("%s\n", what);
    std::fflush(stdout);
}

class CountedText : public QMimeData {
protected:
    QVariant retrieveData(const QString& format, QMetaType type) const override
    {
        std::printf("fetched %s\n", qPrintable(format));
        std::fflush(stdout);
        return QMimeData::retrieveData(format, type);
    }
};

class DragSource : public QWidget {
public:
    explicit DragSource(QString text)
        : text_(std::move(text))
    {
        setWindowTitle(QStringLiteral("zelvano drag source"));
        resize(200, 100);
    }

protected:
    void mousePressEvent(QMouseEvent* /*event*/) override
    {
        auto* drag = new QDrag(this);
        auto* data = new CountedText;
        data->setText(text_);
        drag->setMimeData(data);
        QObject::connect(drag, &QDrag::actionChanged, [](Qt::DropAction action) {
            if (action == Qt::CopyAction) {
                Say("accepted");
            }
        });
        Say("started");
        drag->exec(Qt::CopyAction);
        Say("ended");
    }

private:
    QString text_;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        return 2;
    }
    DragSource source(QString::fromLocal8Bit(argv[1]));
    source.show();
    return QApplication::exec();
}
