#include "Quantise.h"

#include <libimagequant.h>
#include <omp.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace murmurine::art {

namespace {

constexpr int TableSize = 256;

template <typename T, void (*Destroy)(T*)> struct Destroyer {
    void operator()(T* p) const { Destroy(p); }
};
using Attributes = std::unique_ptr<liq_attr, Destroyer<liq_attr, liq_attr_destroy>>;
using Image = std::unique_ptr<liq_image, Destroyer<liq_image, liq_image_destroy>>;
using Result = std::unique_ptr<liq_result, Destroyer<liq_result, liq_result_destroy>>;

void check(liq_error error, const char* step) {
    if (error != LIQ_OK) {
        throw std::runtime_error(std::string("libimagequant cannot ") + step + " (error " +
                                 std::to_string(error) + ")");
    }
}

// A clear entry is clear black, as the renderer leaves clear pixels:
// libimagequant keeps some colour there, which a scaler blending colours
// before alpha would smear into the edges.
QList<QRgb> colourTable(const liq_palette& palette) {
    QList<QRgb> table;
    for (unsigned int i = 0; i < palette.count; ++i) {
        const liq_color& c = palette.entries[i];
        table.append(c.a == 0 ? qRgba(0, 0, 0, 0) : qRgba(c.r, c.g, c.b, c.a));
    }
    return table;
}

} // namespace

QImage toIndexed(const QImage& picture, int maxColours) {
    // libimagequant adds up its k-means colours per thread, so how many
    // threads share the work could change the sums' rounding, and the bytes.
    omp_set_num_threads(1);
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    const Attributes attributes(liq_attr_create());
    check(liq_set_max_colors(attributes.get(), maxColours), "take the number of colours");
    const Image image(liq_image_create_rgba(attributes.get(), rgba.constBits(), rgba.width(),
                                            rgba.height(), 0.0));
    if (!image) {
        throw std::runtime_error("libimagequant cannot read the picture");
    }
    liq_result* quantised = nullptr;
    check(liq_image_quantize(image.get(), attributes.get(), &quantised), "pick the colours");
    const Result result(quantised);
    // Full dithering, which is what gradients want; libimagequant's own
    // default is none.
    check(liq_set_dithering_level(result.get(), 1.0f), "dither");

    QImage target(rgba.size(), QImage::Format_Indexed8);
    // Bitmaps store the padding at the end of each row too; libimagequant leaves it.
    std::memset(target.bits(), 0, static_cast<std::size_t>(target.sizeInBytes()));
    std::vector<unsigned char*> rows;
    for (int y = 0; y < target.height(); ++y) {
        rows.push_back(target.scanLine(y));
    }
    check(liq_write_remapped_image_rows(result.get(), image.get(), rows.data()),
          "map the picture onto its colours");
    target.setColorTable(colourTable(*liq_get_palette(result.get())));
    return target;
}

QImage toIndexed256(const QImage& picture) {
    QImage indexed = toIndexed(picture.convertToFormat(QImage::Format_RGB32), TableSize);
    QList<QRgb> table = indexed.colorTable();
    table.resize(TableSize, qRgb(0, 0, 0));
    indexed.setColorTable(table);
    return indexed;
}

} // namespace murmurine::art
