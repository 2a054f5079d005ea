/*
 * Command line of the package tool, a front end to PkgTool. Run lets CLI11 fill a CommandLine with
 * the options, gives the remaining words to ArgumentParser as pairs, and calls Build, Unpack or
 * Fetch, which each ask for the keys that they need. Wrong usage travels as UsageError and ends in
 * exit code 2. Other exceptions, and a result of false, end in 1.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/app/Settings.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Text.h"
#include "engine/base/ThreadPool.h"
#include "engine/io/Files.h"
#include "engine/web/HttpThread.h"
#include "engine/web/WebOptions.h"
#include "pkg/tool/ArgumentParser.h"
#include "pkg/tool/PkgTool.h"
#include "update/format/LogUtil.h"

using namespace vantor;
using namespace Quillo;

namespace {

constexpr const char* kUsage = R"(Folders, files and addresses are pairs of a key and its value:
  orvalen-pkg build        ZipDir SOURCE PkgFile OUT PkgInfo OUT --version V --url U --order-url U
  orvalen-pkg build-update ZipDir SOURCE PkgFile OUT PkgInfo OUT --version V --url U
  orvalen-pkg unpack       PkgFile FILE PkgInfo FILE ZipDir OUT
  orvalen-pkg fetch        [PkgInfoUrl U CacheResDir OUT] [UpPkgInfoUrl U UpRespDir OUT])";

struct CommandLine {
    // A key given without a value is treated like a missing one, so callers get text that is not
    // empty or a UsageError that names the key.
    std::string Value(PargmaType key) const {
        if (keys.GetValue(key).empty())
            throw UsageError("{} and its value are required", ArgumentParser::NameOf(key));
        return keys.GetValue(key);
    }

    ArgumentParser keys;
    PkgInfo package;
    bool skipsMd5 = false;
    bool isClean = false;
    std::string caFile;
};

bool Build(const CommandLine& line, bool isUpdate) {
    const std::string source = line.Value(PargmaType::ZipDir);
    const std::string file = line.Value(PargmaType::PkgFile);
    const std::string info = line.Value(PargmaType::PkgInfo);
    if (!files::IsFolder(source)) throw UsageError("there is no folder {}", source);
    // The builder deletes the old PkgFile and PkgInfo before it lists the sources, and it writes
    // files.txt beside PkgFile. Inside ZipDir this could delete a source file, and the next build
    // would pack the list as if it were a resource.
    if (files::LiesIn(file, source) || files::LiesIn(info, source)) {
        throw UsageError("PkgFile and PkgInfo may not lie inside ZipDir");
    }
    const PkgInfo& package = line.package;
    if (isUpdate) {
        return PkgTool::BuildUpdatePkg(source, file, info, package.resVer, package.pkgUrl, package.crazyTask,
                                       !line.skipsMd5);
    }
    return PkgTool::BuildAllResPkg(source, file, info, package.resVer, package.pkgUrl, package.dlOrderUrl,
                                   package.slientTask, package.crazyTask, !line.skipsMd5);
}

bool Unpack(const CommandLine& line) {
    const std::string file = line.Value(PargmaType::PkgFile);
    const std::string info = line.Value(PargmaType::PkgInfo);
    for (const std::string& input : {file, info}) {
        // Checked here so that a wrong path counts as wrong usage; UnzipPkg would answer with a
        // plain false, which gives exit code 1.
        if (!files::Exists(input)) throw UsageError("there is no file {}", input);
    }
    return PkgTool::UnzipPkg(file, line.Value(PargmaType::ZipDir), info);
}

bool Fetch(const CommandLine& line) {
    using enum PargmaType;
    std::vector<std::pair<std::string, std::string>> packages;
    // Either package may be fetched alone, or both. With neither address given this branch is
    // still taken, so that Value reports what is missing.
    if (line.keys.HasKey(PkgInfoUrl) || !line.keys.HasKey(UpPkgInfoUrl)) {
        packages.emplace_back(line.Value(CacheResDir), line.Value(PkgInfoUrl));
    }
    if (line.keys.HasKey(UpPkgInfoUrl))
        packages.emplace_back(line.Value(UpRespDir), line.Value(UpPkgInfoUrl));

    // Set before the first package is started, because the downloads run on other threads.
    Settings::Override("tls.caFile", line.caFile);
    // Runs when the function is left by an exception from get() too, so the web thread and the
    // pool are brought to rest before the program ends.
    const ScopeExit closing([] {
        HttpThread::Stop();
        ThreadPool::Drain();
    });
    bool areAllGood = true;
    for (const auto& [folder, url] : packages)
        areAllGood &= PkgTool::UnzipCDNPkg(folder, url, line.isClean).get();
    return areAllGood;
}

void ReportToStandardError() {
    // On a terminal each line first wipes the progress line.
    const bool isTerminal = isatty(STDERR_FILENO);
    // The flag is captured by value because the handler is kept after this function has returned.
    LogUtil::RegisterLogHandler([isTerminal](const std::string& line, LogType) {
        fmt::print(stderr, "{}{}\n", isTerminal ? "\r\033[K" : "", line);
    });
    // Progress overwrites a single line, which works only on a terminal; in a redirected log the
    // counts would pile up.
    if (!isTerminal) return;
    PkgTool::onProgress = [](size_t done, size_t total) {
        fmt::print(stderr, "\r{} of {} files", done, total);
    };
}

// CLI11 takes an empty text from a check as approval and any other text as the error to show.
std::string CheckAddress(const std::string& url) {
    return IsHttpAddress(url) ? "" : "expected an http or https address";
}

// Both build commands bind their options to the same fields of the line. They cannot disturb each
// other, since only one command is accepted per run. The line must outlive the parsing, which
// writes through these references.
CLI::App* AddBuildCommand(CLI::App& app, const char* name, const char* purpose, CommandLine& line) {
    const auto checkVersion = [](const std::string& version) {
        const auto parts = text::Split(version, '.');
        const auto isNumber = [](std::string_view part) { return text::TryParse<int>(part).has_value(); };
        return parts.size() == 4 && std::ranges::all_of(parts, isNumber) ? ""
                                                                         : "expected four dotted numbers";
    };
    CLI::App* command = app.add_subcommand(name, purpose);
    command->add_option("--version", line.package.resVer, "The resource version, such as 1.0.0.12")
        ->required()
        ->check(checkVersion);
    command->add_option("--url", line.package.pkgUrl, "Where PkgFile will be published")
        ->required()
        ->check(CheckAddress);
    command->add_option("--urgent-tasks", line.package.crazyTask, "Downloads at once while the player waits")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    command->add_flag("--no-md5", line.skipsMd5, "Clients check the MD5 of the script library only");
    return command;
}

int Run(int argumentCount, char** arguments) {
    CommandLine line;
    CLI::App app("Builds and unpacks update packages.", "orvalen-pkg");
    // Exactly one command is required, so the choice at the end of Run may take Build when it was
    // neither unpack nor fetch.
    app.footer(kUsage)->require_subcommand(1);

    CLI::App* build = AddBuildCommand(app, "build", "Write the package of all resources", line);
    build
        ->add_option("--order-url", line.package.dlOrderUrl,
                     "Where the download-order list will be published")
        ->required()
        ->check(CheckAddress);
    build->add_option("--background-tasks", line.package.slientTask, "Downloads at once in the background")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    CLI::App* buildUpdate = AddBuildCommand(app, "build-update", "Write an update package", line);
    CLI::App* unpack = app.add_subcommand("unpack", "Unpack a package on disk into a folder, emptied first");
    CLI::App* fetch = app.add_subcommand("fetch", "Unpack published packages over HTTP");
    fetch->add_flag("--clean", line.isClean, "Empty the folders first");
    fetch->add_option("--ca-file", line.caFile, "More trusted roots for HTTPS")->check(CLI::ExistingFile);

    // One list serves all four commands, as only the chosen one fills it.
    std::vector<std::string> pairs;
    for (CLI::App* command : {build, buildUpdate, unpack, fetch})
        command->add_option("PAIRS", pairs, "Keys and values");
    try {
        app.parse(argumentCount, arguments);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }

    // The pairs are filled by the parsing above, so they can be read only now.
    line.keys.Init(pairs);
    ReportToStandardError();
    // A command converts to true when it was the one given. The two build commands share a
    // function and differ in the flag.
    const bool isGood = *unpack ? Unpack(line) : *fetch ? Fetch(line) : Build(line, buildUpdate->parsed());
    return isGood ? 0 : 1;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    try {
        return Run(argumentCount, arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "orvalen-pkg: {}\n", error.what());
        // The cast of a pointer gives null for any other exception, which then shares exit code 1
        // with a failed run.
        return dynamic_cast<const UsageError*>(&error) ? 2 : 1;
    }
}
