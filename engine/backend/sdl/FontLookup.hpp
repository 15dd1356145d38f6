#pragma once
// Finds the font file the text renderer opens. One place decides, so the desktop build, the
// tests and a phone build agree: an explicit setting wins, then the FG_FONT environment
// variable, then DejaVu Sans (fonts-dejavu-core) found under the system's font folders without
// asking fontconfig.
#include <string>
#include <vector>

namespace fg {

class FontLookup {
public:
    static constexpr const char* kEnvVar = "FG_FONT";

    /// The setting that wins over FG_FONT (the command line may set it); empty clears it.
    /// Main thread, before the renderer draws its first text.
    static void SetOverride(std::string path);
    /// The setting, else FG_FONT, else empty.
    static std::string Override();

    /// The font to draw with: the override when it is a readable TrueType or OpenType file (any
    /// other is skipped with a warning), else DejaVuSans-Bold.ttf (`bold`) or DejaVuSans.ttf, each falling
    /// back to the other, under the system font folders. Empty, with an error logged, when
    /// nothing is found; text is then not drawn.
    static std::string Find(bool bold = true);
    /// The same with explicit inputs (tests).
    static std::string Find(bool bold, const std::string& overridePath,
                            const std::vector<std::string>& roots);
    /// /usr/share/fonts, /usr/local/share/fonts and the user's font folders.
    static std::vector<std::string> DefaultRoots();
};

}  // namespace fg
