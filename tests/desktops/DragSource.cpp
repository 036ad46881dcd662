// Another program's window that drags text as a Qt editor does: a press on it
// drags the text in FILE, offering to copy or move it and preferring to move.
// FILE is the program's document: it is read at each press, and emptied when
// the drop's target reports that it moved the text. Usage: drag-source FILE
//
// It prints, a line each, what a test waits on: "dragging" once the drag has
// begun, "status accepted ACTION" or "status refused" for each answer from a
// target in another program (one a position sent), and "told ACTION, holds N
// characters" with the action the drag ended with.

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void say(const QByteArray& line) {
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

xcb_atom_t intern(xcb_connection_t* connection, const QByteArray& name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.constData()),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

QByteArray atomName(xcb_connection_t* connection, xcb_atom_t atom) {
    const std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&std::free)> reply(
        xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr),
        &std::free);
    if (!reply) {
        return QByteArrayLiteral("none");
    }
    return {xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get())};
}

// Prints each XdndStatus a target sends: the answer to one position.
class StatusPrinter final : public QAbstractNativeEventFilter {
public:
    explicit StatusPrinter(xcb_connection_t* connection)
        : connection_(connection), status_(intern(connection, "XdndStatus")) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
            return false;
        }
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        if (client->type == status_) {
            // The lowest bit of the flags: the target takes the drop there.
            const bool accepted = (client->data.data32[1] & 1) != 0;
            say(accepted ? "status accepted " + atomName(connection_, client->data.data32[4])
                         : QByteArrayLiteral("status refused"));
        }
        return false;
    }

private:
    xcb_connection_t* connection_;
    xcb_atom_t status_;
};

class DragSource final : public QWidget {
public:
    explicit DragSource(QString path) : path_(std::move(path)) {
        setWindowTitle(QStringLiteral("Drag source"));
        setFixedSize(120, 80);
    }

protected:
    void mousePressEvent(QMouseEvent*) override {
        QString text = QString::fromUtf8(document(QIODevice::ReadOnly)->readAll());
        auto* data = new QMimeData;
        data->setText(text);
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        // Runs inside the drag's own event loop, once the drag has begun.
        QTimer::singleShot(0, this, [] { say("dragging"); });
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
        if (action == Qt::MoveAction) {
            text.clear();
            document(QIODevice::WriteOnly | QIODevice::Truncate);
        }
        say(QByteArray("told ") + QMetaEnum::fromType<Qt::DropAction>().valueToKey(action) +
            ", holds " + QByteArray::number(text.size()) + " characters");
    }

private:
    std::unique_ptr<QFile> document(QIODevice::OpenMode mode) const {
        auto file = std::make_unique<QFile>(path_);
        if (!file->open(mode)) {
            qFatal("cannot open %s", qPrintable(path_));
        }
        return file;
    }

    QString path_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        qCritical("Usage: drag-source FILE");
        return 2;
    }
    std::unique_ptr<StatusPrinter> statuses;
    if (const auto* x11 = application.nativeInterface<QNativeInterface::QX11Application>()) {
        statuses = std::make_unique<StatusPrinter>(x11->connection());
        application.installNativeEventFilter(statuses.get());
    }
    DragSource source(QString::fromLocal8Bit(argv[1]));
    source.move(0, 0);
    source.show();
    return QApplication::exec();
}
