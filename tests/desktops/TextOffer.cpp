// Another program that offers text on the clipboard under the one type
// "text/plain;charset=utf-8", as GTK and many Wayland toolkits name it
// first, with no alias beside it. A click in its yellow window puts TEXT on
// the clipboard (Wayland accepts a new clipboard only from a program the
// user acts in) and hides the window, which keeps the offer. It prints
// "offering" once it has, and runs until it is ended.
// Usage: text-offer TEXT

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPalette>
#include <QWidget>

#include <cstdio>
#include <utility>

namespace {

class OfferWindow final : public QWidget {
public:
    explicit OfferWindow(QString text) : text_(std::move(text)) {
        QPalette yellow = palette();
        yellow.setColor(QPalette::Window, Qt::yellow);
        setPalette(yellow);
        setAutoFillBackground(true);
        setFixedSize(120, 80);
    }

protected:
    void mousePressEvent(QMouseEvent* /*event*/) override {
        auto* offer = new QMimeData;
        offer->setData(QStringLiteral("text/plain;charset=utf-8"), text_.toUtf8());
        QGuiApplication::clipboard()->setMimeData(offer);
        hide();
        std::printf("offering\n");
        std::fflush(stdout);
    }

private:
    QString text_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: text-offer TEXT\n");
        return 2;
    }
    OfferWindow window(QString::fromLocal8Bit(argv[1]));
    window.show();
    return QApplication::exec();
}
