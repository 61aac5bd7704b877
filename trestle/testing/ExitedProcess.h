#pragma once
// The id of a process that has just ended (a child that exited at once and
// was reaped), for files named after a process that is no longer running.
namespace trestle {

int exitedProcessId();

}  // namespace trestle
