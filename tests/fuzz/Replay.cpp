// Replays inputs through a fuzz target without the fuzzer: the files given, and every file of each
// folder given. The presets that build with g++ run the saved cases this way. Under the sanitizers, one
// allocation above 2 GB fails the replay, as it fails the fuzzer.

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "fuzz/FuzzInput.h"

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*))
    __attribute__((weak));

namespace {

constexpr size_t kLargestAllocation = size_t(2) << 30;

void OnMalloc(const volatile void*, size_t size) {
    if (size <= kLargestAllocation) return;
    constexpr std::string_view kMessage = "an allocation above the limit of 2 GB\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, kMessage.data(), kMessage.size());
    std::abort();
}

void OnFree(const volatile void*) {}

void Replay(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file.eof() && file.fail()) throw std::runtime_error("cannot read " + path.string());
    std::cerr << "replaying " << path.string() << "\n";
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argumentCount, char** arguments) {
    if (__sanitizer_install_malloc_and_free_hooks)
        __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argumentCount; ++i) {
        if (!std::filesystem::is_directory(arguments[i])) {
            inputs.emplace_back(arguments[i]);
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(arguments[i]))
            if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    if (inputs.empty()) {
        std::cerr << "usage: " << arguments[0] << " FILE_OR_FOLDER...    there are no inputs\n";
        return 2;
    }
    std::ranges::sort(inputs);  // The same order everywhere, so that a failure names the same input.
    for (const auto& input : inputs) Replay(input);
    std::cerr << "replayed " << inputs.size() << " inputs\n";
    return 0;
}
