// Another program's window that drags a text: a press on it starts a drag
// of the text in FILE, as a person drags a selection from an editor.
// Usage: drag-source FILE

#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QMimeData>
#include <QWidget>

namespace {

class DragSource final : public QWidget {
public:
    explicit DragSource(QString text) : text_(std::move(text)) {
        setWindowTitle(QStringLiteral("Drag source"));
        setFixedSize(120, 80);
    }

protected:
    void mousePressEvent(QMouseEvent*) override {
        auto* data = new QMimeData;
        data->setText(text_);
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
    }

private:
    QString text_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        qCritical("Usage: drag-source FILE");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical("cannot read %s", argv[1]);
        return 2;
    }
    DragSource source(QString::fromUtf8(file.readAll()));
    source.move(0, 0);
    source.show();
    return QApplication::exec();
}
