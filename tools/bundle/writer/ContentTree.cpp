/*
 * Divides a folder of source files into bundles, works out which bundle needs which, and hands
 * them to a BundleWriter. The constructor does the planning in a fixed order: first each file is
 * entered under its bundle and in the two reference maps, then references are resolved against the
 * complete maps, and last the finished dependencies are searched for cycles. WriteTo reads the
 * files again and adds the bundles. DetailFile takes names and MD5s from the writer's entries, so
 * it has lines only for bundles that the writer was already given.
 */
#include "bundle/writer/ContentTree.h"

#include <nlohmann/json.hpp>

#include "content/format/HashUtil.h"
#include "engine/base/Text.h"
#include "engine/io/Files.h"

using namespace vantor;

namespace {

constexpr std::string_view kRoot = "Assets/";

// Only the extension of the path is put into lower case, so the listed ones must be written that
// way.
bool HasExtension(std::string_view path, std::initializer_list<std::string_view> extensions) {
    return std::ranges::count(extensions, text::ToLower(files::ExtensionOf(path))) > 0;
}

bool IsHierarchy(std::string_view path) {
    return HasExtension(path, {".template", ".scene"});
}

/// The path by which load tasks ask for the bundle that holds a file.
std::string AssetPathOf(std::string_view file) {
    constexpr std::string_view kTables = "Assets/BundleData/Tables";
    // Whatever lies in the folder Tables, or in one whose name continues with an underscore, goes
    // into one bundle per folder. "Assets/BundleData/Tables_en/a/b.txt" gives
    // "Assets/BundleData/Tables_en/Pack", while a folder "TablesOld" fails the test of the next
    // character and is treated like any other.
    const size_t folderEnd = file.find('/', kTables.size());
    if (file.starts_with(kTables) && folderEnd != file.npos &&
        (folderEnd == kTables.size() || file[kTables.size()] == '_')) {
        return fmt::format("{}/Pack", file.substr(0, folderEnd));
    }
    // A PNG keeps its extension and so gets a bundle apart from its namesakes: a.mat and
    // a.template share the path "a", but a.png does not.
    return std::string(HasExtension(file, {".png"}) ? file : files::WithoutExtension(file));
}

/// Null for a file that is not a JSON asset. The writer does not know every kind of asset, so it goes
/// by how the file begins; text assets are data, whatever they hold.
Json ParseIfJsonAsset(const std::string& path, ByteView bytes) {
    if (HasExtension(path, {".txt", ".bytes", ".json"})) return nullptr;
    // Hierarchies are parsed whatever they begin with, so a malformed one is reported instead of
    // being passed over as another kind of asset.
    if (IsHierarchy(path)) return ParseJson(text::Decode(bytes), path);
    const std::string content = text::Decode(bytes);
    // CollectReferences wants only strings that begin with "@", so an asset without such a string
    // need not be parsed.
    return text::Trim(content).starts_with('{') && content.find("\"@") != content.npos
               ? ParseJson(content, path)
               : Json();
}

void CollectReferences(const Json& json, std::set<std::string>& paths) {
    if (json.is_structured()) {
        // Iterating over an object yields its values, so a key that begins with "@" is not taken
        // for a reference.
        for (const Json& inner : json) CollectReferences(inner, paths);
    } else if (const auto* value = json.get_ptr<const std::string*>(); value && value->starts_with('@')) {
        const std::string_view path = AssetReference::Parse(std::string_view(*value).substr(1)).path;
        if (path.starts_with(kRoot)) paths.emplace(path);
    }
}

}  // namespace

ContentTree::ContentTree(std::string folder) : m_folder(std::move(folder)) {
    if (!files::IsFolder(m_folder)) throw UsageError("{} is not a folder", m_folder);
    for (const std::string& file : files::ListBelow(m_folder)) {
        const std::string path = fmt::format("{}{}", kRoot, file);
        // Leaves out hidden files and all that lies in hidden folders. The root ends in a slash,
        // so this also catches those at the top, such as "Assets/.git/config".
        if (path.find("/.") == path.npos) AddFile(path);
    }
    for (auto& [name, bundle] : m_bundles) {
        // BundleWriter::Add takes the first file for the main asset, so a template or scene has to
        // lead. The other files keep their order.
        std::ranges::stable_partition(bundle.files, IsHierarchy);
        FindDependencies(name, bundle);
    }

    std::vector<std::string> trail;
    std::set<std::string> cleared;
    for (const auto& [name, bundle] : m_bundles) RefuseCycles(name, trail, cleared);
}

void ContentTree::AddFile(const std::string& path) {
    const std::string assetPath = AssetPathOf(path);
    const std::string name = HashUtil::BundleFileName(assetPath);
    PlannedBundle& bundle = m_bundles.try_emplace(name, PlannedBundle{assetPath}).first->second;
    // The bundle name is computed from the asset path, so two paths may meet in one name. A bundle
    // found here already has a file, which makes front() valid for the message.
    if (bundle.assetPath != assetPath)
        throw Error("{} and {} would both be {}", bundle.files.front(), path, name);

    bundle.files.push_back(path);
    m_bundlesByReference.emplace(path, name);
    // A reference may leave out the extension, and then several files can answer to it. With a.png
    // and a.mat in one folder, a reference to "a" finds both files and makes both bundles
    // dependencies, which is why the maps are multimaps.
    m_bundlesByReference.emplace(files::WithoutExtension(path), name);
    m_filesByReference.emplace(path, path);
    m_filesByReference.emplace(files::WithoutExtension(path), path);
}

void ContentTree::FindDependencies(const std::string& name, PlannedBundle& bundle) const {
    for (const std::string& file : bundle.files) {
        std::set<std::string> references;
        CollectReferences(ParseIfJsonAsset(file, Read(file)), references);
        for (const std::string& reference : references) {
            auto [each, end] = m_bundlesByReference.equal_range(reference);
            if (each == end) throw Error("{} refers to {}, which is not there", file, reference);
            for (; each != end; ++each) bundle.dependencies.insert(each->second);
            for (auto [referenced, last] = m_filesByReference.equal_range(reference); referenced != last;
                 ++referenced) {
                bundle.referencedFiles[file].insert(referenced->second);
            }
        }
    }
    // Files of one bundle may refer to each other. Left in, the bundle's own name would look like
    // a cycle to RefuseCycles.
    bundle.dependencies.erase(name);
}

// Searches depth first, with the trail holding the bundles from the start to the current one. If A
// needs B, B needs C and C needs B, the search meets B again with the trail A, B, C and reports B
// -> C -> B, without A, which only leads to the cycle.
void ContentTree::RefuseCycles(const std::string& name, std::vector<std::string>& trail,
                               std::set<std::string>& cleared) const {
    // A bundle is cleared once everything below it was searched, so one that many others need is
    // walked only once.
    if (cleared.contains(name)) return;
    if (const auto first = std::ranges::find(trail, name); first != trail.end()) {
        throw Error("bundles depend on each other: {} -> {}", text::Join({first, trail.end()}, " -> "), name);
    }
    trail.push_back(name);
    for (const std::string& dependency : m_bundles.at(name).dependencies)
        RefuseCycles(dependency, trail, cleared);
    trail.pop_back();
    cleared.insert(name);
}

Bytes ContentTree::Read(const std::string& path) const {
    return files::ReadBytes(m_folder + "/" + path.substr(kRoot.size()));
}

void ContentTree::WriteTo(BundleWriter& writer) const {
    for (const auto& [name, bundle] : m_bundles) {
        std::vector<AssetFile> files;
        for (const std::string& path : bundle.files) files.push_back({path, Read(path)});
        writer.Add(name, files, {bundle.dependencies.begin(), bundle.dependencies.end()});
    }
}

// For each file this gives the path, bundle name, asset path, MD5 of the bundle, size of the file
// and number of references, each on its own line, and then one line per referenced file. The
// number tells a reader where the next file begins.
std::string ContentTree::DetailFile(const BundleWriter& writer) const {
    const auto windowsPath = [](std::string path) {
        std::ranges::replace(path, '/', '\\');
        return path;
    };
    std::string detail = "ABDTL\n";
    const auto addLine = [&](const auto& line) { detail.append(fmt::format("{}\n", line)); };
    for (const AssetBundleData& entry : writer.Entries()) {
        const PlannedBundle& bundle = m_bundles.at(entry.fullName);
        for (const std::string& path : bundle.files) {
            const auto references = bundle.referencedFiles.find(path);
            // FindDependencies makes an entry only for a file that has references, so a missing
            // one counts as 0. The test of the count below also keeps the end iterator from being
            // used.
            const size_t count = references == bundle.referencedFiles.end() ? 0 : references->second.size();
            addLine(windowsPath(path));
            addLine(entry.fullName);
            addLine(bundle.assetPath);
            addLine(entry.crc);
            addLine(files::SizeOf(m_folder + "/" + path.substr(kRoot.size())).value_or(0));
            addLine(count);
            if (count > 0)
                std::ranges::for_each(references->second,
                                      [&](const std::string& file) { addLine(windowsPath(file)); });
        }
    }
    return detail;
}
