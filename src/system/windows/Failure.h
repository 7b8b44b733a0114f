// What a Windows error code says, as the shared file code takes it.
#pragma once

#include "system/FileCalls.h"
#include "system/windows/Wide.h"

inline SystemFailure FailureOf(DWORD error) {
  SystemFailure failure;
  failure.code = static_cast<long>(error);
  failure.text = SystemMessage(error);
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: failure.cause = SystemFailure::Cause::Missing; break;
    case ERROR_DIRECTORY: failure.cause = SystemFailure::Cause::NotFolder; break;
    case ERROR_ACCESS_DENIED: failure.cause = SystemFailure::Cause::Denied; break;
    case ERROR_WRITE_PROTECT: failure.cause = SystemFailure::Cause::ReadOnly; break;
    default: break;
  }
  return failure;
}
