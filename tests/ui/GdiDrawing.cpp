/*
 * Asks Windows itself, through a device context and a window handle, what a font and a window came
 * to on screen.
 */
#include "GdiDrawing.h"

#include <QtGui/private/qfont_p.h>
#include <QtGui/private/qfontengine_p.h>

#include <windows.h>

#include <array>

namespace murmurine::testing {

QString gdiFace(const QFont& font) {
    QFontEngine* engine = QFontPrivate::get(font)->engineForScript(QChar::Script_Latin);
    // A Multi engine holds a font with its fallbacks; engine 0 is the main one.
    if (engine->type() == QFontEngine::Multi) {
        engine = static_cast<QFontEngineMulti*>(engine)->engine(0);
    }
    if (engine->type() != QFontEngine::Win) {
        return QStringLiteral("(no GDI font: Qt's font engine of type %1)").arg(engine->type());
    }
    HDC context = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(context, static_cast<HFONT>(engine->handle()));
    std::array<wchar_t, LF_FACESIZE> face{};
    const int copied = GetTextFaceW(context, static_cast<int>(face.size()), face.data());
    // The font must leave the context before DeleteDC; it still belongs to Qt's engine, so it is
    // not deleted here.
    SelectObject(context, previous);
    DeleteDC(context);
    return copied > 0 ? QString::fromWCharArray(face.data()) : QStringLiteral("(no face)");
}

QSize clientPixels(const QWidget& window) {
    // Zeroed, so a failed call yields 0 x 0.
    RECT client{};
    GetClientRect(reinterpret_cast<HWND>(window.winId()), &client);
    return {static_cast<int>(client.right - client.left),
            static_cast<int>(client.bottom - client.top)};
}

} // namespace murmurine::testing
