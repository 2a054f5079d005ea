#include <CLI/CLI.hpp>
#include <cstdio>

#include "bundle/writer/ContentTree.h"
#include "content/format/EncryUtil.h"
#include "engine/io/Files.h"
#include "update/firstpackage/ResTool.h"

using namespace vantor;

namespace {

struct CommandLine {
    std::optional<std::uint8_t> Key() const {
        return scrambles ? std::optional<std::uint8_t>(key) : std::nullopt;
    }

    std::string source;
    std::string output;
    std::vector<std::string> files;
    bool isText = false;
    bool scrambles = false;
    int key = MyStream::kDefaultKey;
    std::string dataFolder = ".";
};

/// A file below an "Assets" folder keeps its path from there, so that other bundles can refer to it.
std::string StoredPathOf(const std::string& file) {
    const size_t root = ("/" + file).rfind("/Assets/");
    return root == file.npos ? std::string(files::NameOf(file)) : file.substr(root);
}

void Pack(const CommandLine& line) {
    std::vector<AssetFile> assets;
    for (const std::string& file : line.files) assets.push_back({StoredPathOf(file), files::ReadBytes(file)});
    files::Replace(line.output, BundleWriter::Pack(assets, line.Key()));
}

void Build(const CommandLine& line) {
    if (files::LiesIn(line.output, line.source)) throw UsageError("OUT may not lie inside SOURCE");
    const ContentTree tree(line.source);
    BundleWriter writer(line.output,
                        {line.isText ? BundleWriter::Form::Text : BundleWriter::Form::Binary, line.Key()});
    tree.WriteTo(writer);
    writer.Finish();
    files::Replace(line.output + "/abdetail.info", tree.DetailFile(writer));
    fmt::print(stderr, "wrote {} bundles to {}\n", writer.Entries().size(), line.output);
}

int Run(int argumentCount, char** arguments) {
    CommandLine line;
    CLI::App app("Writes the bundles that the client loads.", "orvalen-bundle");
    app.require_subcommand(1);

    CLI::App* pack = app.add_subcommand("pack", "Write one bundle");
    pack->add_option("OUT", line.output, "The bundle file")->required();
    pack->add_option(
            "FILE", line.files,
            "Its assets, each named as its file less the last extension; the first is the main asset")
        ->required()
        ->check(CLI::ExistingFile);
    pack->callback([&] { Pack(line); });

    CLI::App* build = app.add_subcommand(
        "build", "Write every bundle of a content tree, dep.all, client.txt and abdetail.info");
    build->add_option("SOURCE", line.source, "The folder that stands for \"Assets\"")->required();
    build->add_option("OUT", line.output, "The folder to write to")->required();
    build->add_flag("--text", line.isText, "Write dep.all in its text form");
    build->callback([&] { Build(line); });

    // The first-package commands work in the current folder, where the editor left its record.
    const struct {
        const char* name;
        const char* description;
        void (*run)(const std::string& dataFolder);
    } firstPackageCommands[] = {
        {"split",
         "From collect_editor_res.txt, lb_pkg_res.txt and lb_in_pkg_small_res.txt, write the bundles left "
         "out of the app package (lb_origin_cfg_android_.txt, lb_origin_cfg_ios_.txt) and those kept in it "
         "(lb_inapk_ab.txt); lb_inapkres_level.txt holds the highest role level kept",
         ResTool::GenerateLBCfg},
        {"small",
         "Write the assets and bundles below 30 KiB in StreamingAssets/AssetBundles "
         "(lb_in_pkg_small_res.txt, lb_in_pkg_small_ab.txt)",
         ResTool::CollectSmallAB},
        {"missing",
         "Write the assets of the bundles of lb_downloadMissing.txt to lb_downloadMissing_debug.txt",
         ResTool::PaseABNameToDebugName},
    };
    for (const auto& command : firstPackageCommands) {
        CLI::App* sub = app.add_subcommand(command.name, command.description);
        sub->add_option("--data", line.dataFolder, "The folder of abdetail.info")
            ->check(CLI::ExistingDirectory)
            ->capture_default_str();
        sub->callback([&line, run = command.run] { run(line.dataFolder); });
    }

    for (CLI::App* command : {pack, build}) {
        CLI::Option* scramble =
            command->add_flag("--scramble", line.scrambles, "Scramble, for a client built with IsEncryAB");
        command->add_option("--key", line.key, "The client's setting bundles.key")
            ->check(CLI::Range(0, 255))
            ->capture_default_str()
            ->needs(scramble);
    }

    try {
        app.parse(argumentCount, arguments);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    return 0;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    try {
        return Run(argumentCount, arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "orvalen-bundle: {}\n", error.what());
        return dynamic_cast<const UsageError*>(&error) ? 2 : 1;
    }
}
