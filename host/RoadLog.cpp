/*
 * Collects one road's lines in memory between begin() and end(), then writes them out as a file.
 * One mutex guards the road's name and its lines, so note() may run on another thread meanwhile.
 */
#include "RoadLog.h"

#include <filesystem>
#include <fstream>
#include <system_error>

void RoadLog::begin(const std::string& road) {
  std::lock_guard<std::mutex> hold(m_lock);
  m_road = road;
  m_lines.clear();
}

void RoadLog::note(const std::string& line) {
  std::lock_guard<std::mutex> hold(m_lock);
  if (m_road.empty()) return;
  // One line each: a toast's text may hold line breaks.
  std::string flat = line;
  for (char& c : flat)
    if (c == '\n') c = '/';
  m_lines.push_back(std::move(flat));
}

bool RoadLog::end(std::string* error) {
  std::lock_guard<std::mutex> hold(m_lock);
  const std::string road = m_road;
  // Cleared before any return, so later notes are dropped even when the write fails.
  m_road.clear();
  if (m_dir.empty() || road.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(m_dir, ec);
  const std::string file = m_dir + (m_dir.back() == '/' ? "" : "/") + road + ".log";
  std::ofstream out(file, std::ios::trunc);
  for (const std::string& line : m_lines) out << line << '\n';
  // Closing flushes the buffer, so the test below also catches a late write error.
  out.close();
  if (!out) {
    *error = "cannot write " + file;
    return false;
  }
  return true;
}
