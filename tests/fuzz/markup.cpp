// Label markup (colour, bold and the like in brackets), and plain label text. Each UTF-16 unit of what
// comes out must have its style.

#include <cstdlib>

#include "engine/ui/text/Markup.h"
#include "fuzz/FuzzInput.h"

using namespace vantor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    for (const auto read : {&StyledText::FromMarkup, &StyledText::Plain}) {
        const StyledText styled = read(fuzz::Text(data, size));
        if (styled.styles.size() != styled.text.size()) std::abort();
    }
    return 0;
}
