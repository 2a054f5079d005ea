#pragma once

#include "content/bundles/AssetBundleLoader.h"
#include "engine/bundle/Bundle.h"

/// The loader that devices use: first the bundles it depends on, then its own file from the download
/// cache, the app package, the package updater's folder or a download on demand.
class MobileAssetBundleLoader : public AssetBundleLoader {
public:
    void Start() override;
    void LoadBundle() override;

protected:
    virtual vantor::Bundle::Opening LoadFromPackage();
    /// From the package of a player, whatever the build.
    vantor::Bundle::Opening OpenShippedFile();

private:
    enum class Source { Cache, Package, UpdaterFolder, OnDemand };
    enum class Traced { ForBothNames, ForFirstName };

    void LoadDependencies();
    void MakeDependencyLoaders();
    void OnDepComplete();

    /// `self` keeps the loader alive while its routine runs.
    vantor::Routine Read(SharedLoader self);
    Source ChooseSource() const;
    vantor::Bundle::Opening Open(Source source);
    vantor::Bundle::Opening LoadFromCachedFile(std::string folder);
    vantor::Routine Delay();
    /// Makes the main asset over frames: from the package all assets and the first, from a file the one
    /// that the dependency file names.
    vantor::RoutineOf<vantor::Ref<vantor::Object>> Preload(std::shared_ptr<vantor::Bundle> bundle,
                                                           Source source) const;

    /// With no bundle, a failure.
    void End(std::shared_ptr<vantor::Bundle> bundle, vantor::Ref<vantor::Object> preloaded);
    void Succeed(std::shared_ptr<vantor::Bundle> bundle, vantor::Ref<vantor::Object> preloaded);
    void Fail();
    /// Fails a load whose read, or a dependency's, was stopped, and drops it from the manager's table.
    void EndStopped();
    void OnBundleUnload();

    /// A callback that calls the method for as long as the loader exists.
    Completion WhileAlive(void (MobileAssetBundleLoader::*method)());
    void Trace(Traced traced, std::string_view step, std::string_view subject) const;

    int m_loadingDepCount = 0;
    bool m_isStartingDependencies = false;
    bool m_wasStopped = false;
};

/// Reads the package at once and never from the editor's folder.
class IOSAssetBundleLoader : public MobileAssetBundleLoader {
protected:
    vantor::Bundle::Opening LoadFromPackage() override { return OpenShippedFile(); }
};

class WebGLAssetBundleLoader : public MobileAssetBundleLoader {};
