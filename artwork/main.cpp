// Draws every icon and bitmap of the driver into a folder.
#include "artwork/gallery.h"

#include <cstdio>

using namespace kt::artwork;

namespace {

// One gallery takes all topics of a folder. Its script is written once, after the last of them; an
// exception on the way leaves it unwritten.
void Exhibit(const std::filesystem::path& folder, std::initializer_list<void (*)(Gallery&)> topics)
{
    Gallery gallery(folder);
    for (const auto draw : topics)
        draw(gallery);
    gallery.WriteScript();
}

} // namespace

int main(int argc, char** argv)
try {
    // The count includes the program's own name, so exactly one argument is accepted. The handler
    // below prints the message.
    if (argc != 2) throw std::runtime_error("usage: draw_artwork FOLDER");
    const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
    Exhibit(folder / "resources", {DrawLayoutIcons, DrawFinishingIcons, DrawJobIcons, DrawQualityIcons,
                                   DrawDialogPictures, DrawPreviewPieces});
    Exhibit(folder / "device", {DrawDeviceLayers});
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
