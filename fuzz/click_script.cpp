// Fuzz target: the click script of the hand-over. The first byte picks today's weekday, the bytes up to
// the first NUL are the template, the rest is the tip file.
#include <string>
#include <string_view>
#include <vector>

#include "core/base/text_codec.h"
#include "fuzz_support.h"
#include "core/handover/click_script.h"

using namespace tombolix;
using tombolix::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tombolix::fuzz::ByteReader reader(data, size);
    const DayNumber today = dayNumber(2015, 6, 7) + reader.inRange(0, 6);
    const std::string_view rest = reader.rest();
    const std::size_t nul = rest.find('\0');
    const std::string_view templateBytes = rest.substr(0, nul);
    const std::string_view tipBytes = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
    const std::vector<std::string> tips = splitLines(decodeText(tipBytes));

    const HandoverFlags flags = handoverFlagsOn(today);
    require(flags.tuesday != flags.friday && !flags.permanentPlay);
    const std::string bytes = clickScriptBytes(templateBytes, tips, flags, "/p/Tipps/20150612.vlt");
    const std::vector<std::string> lines = splitLines(decodeText(templateBytes));
    // Every line ends in CR LF, and only an empty template gives nothing.
    require(bytes.empty() == lines.empty());
    require(bytes.empty() || bytes.substr(bytes.size() - 2) == "\r\n");
    // Without a placeholder's bracket the template comes back as it was, re-encoded.
    if (templateBytes.find('[') == std::string_view::npos && decodeText(templateBytes).find('[') == std::string::npos)
        require(bytes == encodeAnsiLines(lines));
    // A row's placeholder is filled, whatever the tip file holds.
    require(clickScriptBytes("[Z1_1][S2_12][DIFR]", tips, flags, "").find("[Z1_1]") == std::string::npos ||
            (!tips.empty() && tips.front().find("[Z1_1]") != std::string::npos));
    return 0;
}
