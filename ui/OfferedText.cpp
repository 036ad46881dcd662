#include "OfferedText.h"

#include <QByteArray>
#include <QList>
#include <QMimeData>
#include <QStringDecoder>
#include <QStringList>
#include <QStringView>
#include <QUrl>

#include <utility>

namespace murmurine {
namespace {

constexpr QStringView plainText = u"text/plain";
constexpr QStringView urlList = u"text/uri-list";

// The format an offer's text is read from: plain text in its charset, or a
// list of URLs.
struct TextFormat {
    QString name;
    std::optional<QByteArray> charset; // none for a list of URLs
};

// VALUE without the quotes MIME allows around it.
QStringView unquoted(QStringView value) {
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"')) {
        return value.sliced(1, value.size() - 2);
    }
    return value;
}

// The charset of the plain text that the format NAME holds, UTF-8 where it
// names none, as Qt reads text/plain; nothing if NAME is not plain text. MIME
// compares types and parameter names regardless of case, and allows blanks
// around them. X11's own names for text (UTF8_STRING, STRING, TEXT) reach a
// Qt program as text/plain, their text converted by Qt's X11 plugin.
std::optional<QByteArray> plainTextCharset(QStringView name) {
    const QList<QStringView> parts = name.split(u';');
    if (parts.front().trimmed().compare(plainText, Qt::CaseInsensitive) != 0) {
        return std::nullopt;
    }
    QByteArray charset = "UTF-8";
    for (const QStringView parameter : parts.sliced(1)) {
        const qsizetype equals = parameter.indexOf(u'=');
        if (equals > 0 &&
            parameter.first(equals).trimmed().compare(u"charset", Qt::CaseInsensitive) == 0) {
            charset = unquoted(parameter.sliced(equals + 1).trimmed()).toLatin1();
        }
    }
    return charset;
}

// The first name of plain text among FORMATS, in the offering program's order
// of preference, whose charset Qt can decode (it compares charset names
// regardless of case); or else a list of URLs. A copied file is offered as a
// list of URLs alone: the box takes it as Qt's own QPlainTextEdit does, whose
// hasText() holds for a URL list and whose text() gives the URLs, so the user
// can paste where a file lies.
std::optional<TextFormat> textFormatAmong(const QStringList& formats) {
    for (const QString& name : formats) {
        std::optional<QByteArray> charset = plainTextCharset(name);
        if (charset && QStringDecoder(charset->constData()).isValid()) {
            return TextFormat{name, std::move(charset)};
        }
    }
    if (formats.contains(urlList)) {
        return TextFormat{urlList.toString(), std::nullopt};
    }
    return std::nullopt;
}

// The text OFFER holds in FORMAT, one of its own, fetched once.
QString textIn(const QMimeData& offer, const TextFormat& format) {
    if (!format.charset) {
        // Written as Qt writes a URL list as text.
        QMimeData urls;
        urls.setUrls(offer.urls());
        return urls.text();
    }
    QStringDecoder decoder(format.charset->constData());
    return decoder.decode(offer.data(format.name));
}

} // namespace

bool offersText(const QMimeData& offer) {
    return textFormatAmong(offer.formats()).has_value();
}

std::optional<QString> offeredText(const QMimeData& offer) {
    const std::optional<TextFormat> format = textFormatAmong(offer.formats());
    if (!format) {
        return std::nullopt;
    }
    return textIn(offer, *format);
}

} // namespace murmurine
