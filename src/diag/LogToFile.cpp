/*
 * Implements a writer of time-stamped lines and registers it, with the static logger calls, for
 * use by name. Those static calls do nothing, so a file is opened only by constructing a
 * WriterInfo.
 */
#include "diag/LogToFile.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/meta/Type.h"

using namespace vantor;

// fileName is declared before m_file and so is ready when the file is opened by it.
LogToFile::WriterInfo::WriterInfo(const std::string& _fileName)
    : fileName(Clock::LocalNow().ToText("yyyyMMddHHmm") + _fileName),
      m_file(std::in_place, fileName, OutputFile::Mode::Append) {}

void LogToFile::WriterInfo::AddLog(const std::string& msg) {
    if (!m_file) throw Error("the log file {} is closed", fileName);
    const std::string line = fmt::format("{0} {1}", Clock::LocalNow().ToText(), msg);
    // The log gets the line first, so it is kept there even if the write throws.
    Log::Info(line);
    m_file->Write(line + "\n");
}

VANTOR_TYPE(LogToFile, [](Type<LogToFile>& type) {
    type.Member("CreateWriter", &LogToFile::CreateWriter, "_key, _fileName");
    type.Member("AddLog", &LogToFile::AddLog, "_key, _msg");
    VANTOR_MEMBERS(type, DelWriter, DelAll);
});

VANTOR_TYPE(LogToFile::WriterInfo, [](Type<LogToFile::WriterInfo>& type) {
    type.Constructor<std::string>("_fileName");
    VANTOR_MEMBERS(type, fileName, AddLog, Dispose);
});
