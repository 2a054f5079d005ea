// Writes the generated half of the host library from the type descriptions that it is linked with.

#include <cstdio>

#include "engine/io/Files.h"
#include "engine/script/ScriptView.h"
#include "host/BuildFlags.h"

/// The script's view is the same for every edition.
const BuildFlags& LinkedBuildFlags() {
    static constexpr BuildFlags kFlags;
    return kFlags;
}

int main(int argumentCount, char** arguments) try {
    if (argumentCount != 2) throw vantor::UsageError("expected the file to write");
    vantor::files::Replace(arguments[1], WriteHostSource(vantor::ScriptView::Get()));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", arguments[0], error.what());
    return 2;
}
