#pragma once

namespace vantor {
class ScriptDomain;
}

// The forms of script function that may become native callbacks, and the named delegate types that
// they may be converted to. A new callback type goes into the hand-written set; a test names any that
// is missing.

struct AutoGeneralDelegate {
    static void Reg(vantor::ScriptDomain& domain);
};

struct DelegateConvertorGen {
    static void Reg(vantor::ScriptDomain& domain);
};

struct FunctionDelegateGen {
    static void Reg(vantor::ScriptDomain& domain);
};

struct ILHelper {
    /// The hand-written set.
    static void InitInterpreter(vantor::ScriptDomain& domain);
    /// The set-up's last step: lets the message serialiser make and recognise script objects.
    static void InitProtoBuf(vantor::ScriptDomain& domain);
    static void InitializeInterpreterProtobuf(vantor::ScriptDomain& domain);
};
