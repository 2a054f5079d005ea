#pragma once

#include <map>

#include "content/tasks/LoadTask.h"
#include "engine/base/Bytes.h"

// The tasks that deliver the bytes of text assets. Each reads on the routine host, and so delivers a
// frame after it was executed.

/// Reads every text of a table bundle. The hook and the loader are single slots that all table tasks
/// share, so loads with different hooks must not overlap.
class TablesLoadTask : public LoadTask {
public:
    using Hook = vantor::Callback<void(std::shared_ptr<TablesLoadTask>)>;

    static void Describe(vantor::Type<TablesLoadTask>& type);

    static inline SharedLoader m_abLoader;  ///< Of the table task that was executed last.
    static inline Hook _actExecute;

    /// Takes the hook and queues a task with the shared state object's bundle manager.
    static void LoadWith(Hook hook, const std::string& path);
    /// For the end of such a hook: unloads the bundle and empties both slots.
    static void UnloadAndClear();

    explicit TablesLoadTask(OptionalText path) : LoadTask(std::move(path), nullptr, false, 120) {}

    TaskType GetTaskType() const override { return TaskType::TaskType_Table; }
    void Execute() override;
    vantor::Routine ReadAllTables() { return Read(Share(this)); }

    /// The first folder of the path is ignored: "Public/SceneClass.txt" is the asset named SceneClass.
    OptionalText ReadTxtTable(const std::string& path) const;
    /// None for a path among `skipped`.
    OptionalText ReadTxtTable(const std::string& path, const std::vector<std::string>& skipped) const;

private:
    static vantor::Routine Read(std::shared_ptr<TablesLoadTask> task);

    std::map<std::string, std::string> m_texts;
};

/// Delivers the bytes of a bundle's first asset, which is the script's library.
class DllLoadTask : public LoadTask {
public:
    using OnDllLoadDelegate = vantor::Callback<void(vantor::Bytes), "DllLoadTask.OnDllLoadDelegate">;

    DllLoadTask(OptionalText path, OnDllLoadDelegate onLoad)
        : LoadTask(std::move(path), nullptr, false, 10), OnDllLoad(std::move(onLoad)) {}

    OnDllLoadDelegate OnDllLoad;
    SharedLoader m_abLoader;

    TaskType GetTaskType() const override { return TaskType::TaskType_Table; }
    void Execute() override;
    vantor::Routine ReadAlDlls() { return Read(Share(this)); }

private:
    static vantor::Routine Read(std::shared_ptr<DllLoadTask> task);
};
