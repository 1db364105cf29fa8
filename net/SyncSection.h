// Lock helpers: a critical section as a member object, its scope lock, and a busy-count guard.
#pragma once

#include "compat/Win32Compat.h"

// A recursive lock, created with the object and deleted with it.
class CSyncSection {
public:
  CSyncSection() { InitializeCriticalSection(&m_cs); }
  ~CSyncSection() { DeleteCriticalSection(&m_cs); }

  void Enter() { EnterCriticalSection(&m_cs); }
  void Leave() { LeaveCriticalSection(&m_cs); }

private:
  CSyncSection(const CSyncSection&) = delete;
  CSyncSection& operator=(const CSyncSection&) = delete;

  CRITICAL_SECTION m_cs;
};

// Enters a section for the life of a scope.
class CSyncSectionLock {
public:
  explicit CSyncSectionLock(CSyncSection& section) : m_pSection(&section) { m_pSection->Enter(); }
  ~CSyncSectionLock() { m_pSection->Leave(); }

private:
  CSyncSectionLock(const CSyncSectionLock&) = delete;
  CSyncSectionLock& operator=(const CSyncSectionLock&) = delete;

  CSyncSection* m_pSection;
};

// Takes back, on every way out of a scope, one unit of a counter that the owner has just
// raised with InterlockedIncrement.
class CBusyCountGuard {
public:
  explicit CBusyCountGuard(volatile LONG* pCount) : m_pCount(pCount) {}
  ~CBusyCountGuard() { InterlockedDecrement(m_pCount); }

private:
  CBusyCountGuard(const CBusyCountGuard&) = delete;
  CBusyCountGuard& operator=(const CBusyCountGuard&) = delete;

  volatile LONG* m_pCount;
};
