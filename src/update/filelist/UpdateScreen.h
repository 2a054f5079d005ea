#pragma once

#include <optional>
#include <string>

#include "engine/io/File.h"
#include "engine/scene/Component.h"

/// The start screen as the file-list updater drives it: its display, its retry time and its count of
/// update frames. The start screen provides it. Main thread only.
class UpdateScreen {
public:
    using Tip = std::optional<std::string>;

    virtual ~UpdateScreen() = default;

    /// Runs the updater's routines, which end with it.
    virtual vantor::Ref<vantor::Component> Host() const = 0;

    /// Texts of the start screen's tip table; none for an id that it lacks.
    virtual Tip GetTipByID(int id) const = 0;
    virtual Tip GetUpdateErrorTip(int updateResult) const = 0;

    virtual void SetProgressTips(const Tip& tip) = 0;   ///< The main line.
    virtual void SetProgressTips3(const Tip& tip) = 0;  ///< The third line.
    virtual void SetProgressTxt(float fraction) = 0;
    virtual void SetProgress(float fraction) = 0;  ///< A jump.
    virtual void ShowMessageBox(const Tip& tip, vantor::Action onOk) = 0;
    virtual void ShowErrorTip(const std::string& tip) = 0;
    /// A file operation that the update cannot go on without has failed: the box that says so, for a
    /// full storage or otherwise, whose OK quits.
    virtual void ShowFileFailure(const vantor::FileError& error) = 0;
    /// Where the updater leads on to when it has succeeded.
    virtual void BeginRequestServerLst() = 0;

    /// Engine time in seconds after which the screen compares again.
    virtual void SetRetryTime(float time) = 0;
    /// Counts late frames from 0, until StopCountingUpdateTime gives their number.
    virtual void BeginCountingUpdateTime() = 0;
    virtual std::int64_t StopCountingUpdateTime() = 0;
};
