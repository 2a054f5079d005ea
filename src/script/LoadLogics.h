#pragma once

#include "script/GameLoadBase.h"

// Despite their names, none of these is tied to a platform.

/// From the bundle, into the interpreter.
class iOSGameLoad : public GameLoadBase {
public:
    vantor::Routine LoadDll() override;
    /// Waits for the bytes without limit.
    vantor::Routine LoadAssembly() override;

    void OnDllLoad(const vantor::Bytes& bytes);
    void OnPdbLoad(const vantor::Bytes& bytes) { _pdbBytes = bytes; }

private:
    std::optional<vantor::Bytes> _dllBytes;
    vantor::Bytes _pdbBytes;
};

/// From the bundle, by reflection, as soon as the bytes arrive.
class AndroidGameLoad : public GameLoadBase {
public:
    vantor::Routine LoadDll() override;

    static void OnDllLoad(const vantor::Bytes& bytes);
};

/// From the project's files, with symbols, into the interpreter.
class HotFixEditorGameLoad : public GameLoadBase {
public:
    vantor::Routine LoadAssembly() override;
};

/// From the project's file, by reflection.
class EditorGameLoad : public GameLoadBase {
public:
    vantor::Routine LoadAssembly() override;
};
