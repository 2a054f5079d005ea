#pragma once

#include <optional>

#include "engine/io/File.h"

/// Named file loggers. They are switched off: scripts still call them, and nothing happens.
class LogToFile {
public:
    /// Writes time-stamped lines to a file and to the log.
    class WriterInfo {
    public:
        /// Appends to the file whose name is the local time as "yyyyMMddHHmm" followed by `_fileName`, in
        /// the working folder.
        explicit WriterInfo(const std::string& _fileName);

        /// An Error after Dispose.
        void AddLog(const std::string& msg);
        void Dispose() { m_file.reset(); }

        std::string fileName;

    private:
        std::optional<vantor::OutputFile> m_file;
    };

    static void CreateWriter(const std::string& /*_key*/, const std::string& /*_fileName*/) {}
    static void AddLog(const std::string& /*_key*/, const std::string& /*_msg*/) {}
    static void DelWriter(const std::string& /*_key*/) {}
    static void DelAll() {}
};
