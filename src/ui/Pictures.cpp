/*
 * Finds the program's own pictures below the game directory by trying known extensions, and loads
 * them, reporting a file that cannot be read in an error box.
 */
#include "ui/Pictures.h"

#include "script/Text.h"
#include "ui/ErrorBox.h"

namespace fs = std::filesystem;

fs::path resolvePicture(const fs::path& directory, std::string_view name) {
    // The name is converted from Windows-1250 to UTF-8 before it becomes part of the path.
    const fs::path bare = directory / "grafika" / cp1250ToUtf8(name);
    for (const char* extension : {".png", ".jpg", ".gif"}) {
        fs::path file = bare;
        file += extension;
        // The error_code overload keeps a filesystem failure from throwing; such a candidate
        // counts as missing and the next extension is tried.
        std::error_code error;
        if (fs::exists(file, error)) return file;
    }
    return bare;
}

QPixmap readPicture(const fs::path& file, QWidget& window) {
    QPixmap picture;
    if (picture.load(QString::fromStdString(file.string()))) return picture;
    showFileError(window,
                  QStringLiteral("Cannot open file \"%1\".").arg(QString::fromStdString(file.string())));
    return picture;
}
