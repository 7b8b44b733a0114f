// What an errno says, as the shared file code takes it.
#pragma once

#include <cerrno>
#include <cstring>

#include "system/FileCalls.h"

inline SystemFailure FailureOf(int error) {
  SystemFailure failure;
  failure.code = error;
  failure.text = std::strerror(error);
  switch (error) {
    case ENOENT: failure.cause = SystemFailure::Cause::Missing; break;
    case ENOTDIR: failure.cause = SystemFailure::Cause::NotFolder; break;
    case EACCES:
    case EPERM: failure.cause = SystemFailure::Cause::Denied; break;
    case EROFS: failure.cause = SystemFailure::Cause::ReadOnly; break;
    default: break;
  }
  return failure;
}
