#pragma once

#include <map>
#include <set>

#include "bundle/writer/BundleWriter.h"

/// A folder of source files that stands for "Assets", divided into bundles (docs/bundles.md).
class ContentTree {
public:
    /// Finds the bundles and their dependencies. Malformed JSON, a reference to a file that is not there,
    /// two bundles of one name and a cycle are Errors, so nothing is written for a broken tree.
    explicit ContentTree(std::string folder);

    /// Adds every bundle, in the order of their names.
    void WriteTo(BundleWriter& writer) const;
    /// "abdetail.info": for each file its bundle and the files that it refers to, for the first-package
    /// lists. Paths are written with "\\", as the editor records them.
    std::string DetailFile(const BundleWriter& writer) const;

private:
    struct PlannedBundle {
        std::string assetPath;
        std::vector<std::string> files;  ///< Each as "Assets/..."; the main asset first.
        std::set<std::string> dependencies;
        std::map<std::string, std::set<std::string>> referencedFiles;  ///< By file.
    };

    void AddFile(const std::string& path);
    void FindDependencies(const std::string& name, PlannedBundle& bundle) const;
    void RefuseCycles(const std::string& name, std::vector<std::string>& trail,
                      std::set<std::string>& cleared) const;
    vantor::Bytes Read(const std::string& path) const;

    std::string m_folder;
    std::map<std::string, PlannedBundle> m_bundles;
    std::multimap<std::string, std::string> m_bundlesByReference;
    std::multimap<std::string, std::string> m_filesByReference;
};
