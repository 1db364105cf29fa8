// Small shared helpers: integers, paths, bounded copies, hex text, random ids, addresses,
// OS version flags, socket state and adapter addresses.
#pragma once

#include "compat/Win32Compat.h"
#include <cstdint>

#ifndef _WIN32
#include <netinet/in.h>
#endif

// Times v can be halved while above 1 (0 for v <= 1).
int FloorLog2(int v);
// 2 to the power n; 1 for n <= 0; n above 30 is taken as 30 (the largest int power).
int PowerOfTwo(int n);

// Length of the longest prefix of text, at most nMax bytes, that does not end inside a GBK
// double-byte character (a lead byte whose trail is cut off or missing is left out).
int GbkSafeLength(LPCSTR pszText, int nMax);

// Copies source into a destination of nLength bytes: at most nLength - 1 bytes (never cutting a
// double-byte character), NUL-padded, always terminated. nLength -1 copies the whole string
// with its NUL. Nothing when a pointer is null or nLength is 0.
void CopyBounded(char* pszDest, LPCSTR pszSource, int nLength);

enum {
  PATH_PART_DRIVE = 1,
  PATH_PART_DIR = 2,
  PATH_PART_NAME = 4,
  PATH_PART_EXT = 8,
  PATH_MAX_CHARS = 259,
};

// Splits a path (up to 259 bytes; '\' and '/' separate, steps over double-byte characters) into
// drive, directory (with its trailing separator), file name and extension (with its dot), and
// writes into out the parts chosen by nParts in that order. out is always terminated; FALSE
// (with out empty) for a null or too long path or when the result does not fit nOutSize.
BOOL GetPathPart(LPCSTR pszPath, int nParts, char* pszOut, int nOutSize = MAX_PATH);

// TRUE when the path exists and is a folder (bWantDirectory) or a file (!bWantDirectory).
BOOL PathExists(LPCSTR pszPath, BOOL bWantDirectory);

// Drive and directory of the running program, with the trailing separator; out holds up to
// nOutSize (normally 260) bytes and is always terminated.
BOOL GetModuleDir(char* pszOut, int nOutSize = MAX_PATH);

// The same folder written into pszDir (nSize bytes, always NUL-terminated) from a path of up to
// four times MAX_PATH; answers its length, 0 when it cannot be found or does not fit.
int GetAppDir(char* pszDir, int nSize);

// Appends "%02x" for each byte to the terminated text in pszText (a buffer of nTextSize bytes);
// stops before a pair that would not fit. Nothing for a length of 0 or less.
void BytesToHex(const BYTE* pData, int nLength, char* pszText, int nTextSize);

// Fills n bytes from the system's cryptographic random source.
BOOL RandomBytes(BYTE* pOut, int n);

// Only when pszId is empty: writes 30 random lower-case hex digits and a NUL (pszId holds at
// least 31 bytes); TRUE. A non-empty id is left alone: FALSE.
BOOL MakeUniqueId(char* pszId);

enum { RESOLVE_HOST_MAX = 127 };

// AF_INET address of host and port (network order): an empty host gives INADDR_ANY, a dotted
// address is taken as it stands, a name gives its first IPv4 address. FALSE, with the socket
// error (errno natively) set to EINVAL, for an unresolvable or over-long host.
BOOL ResolveAddress(LPCSTR pszHost, int nPort, sockaddr_in* pAddr);

// Windows version flags.
enum {
  OSV_WIN32S = 0x1,
  OSV_WIN95 = 0x2,
  OSV_WIN98 = 0x4,
  OSV_WINME = 0x8,
  OSV_NT4 = 0x10,
  OSV_NT50 = 0x20,
  OSV_NT51 = 0x40,
  OSV_NT60 = 0x80,
  OSV_NT61 = 0x100,
  OSV_NT62 = 0x200,
  OSV_NT_ABOVE6 = 0x10000000,
  OSV_PRODUCT_WINNT = 0x10000,
  OSV_PRODUCT_WORKSTATION = 0x20000,
  OSV_PRODUCT_SERVER = 0x40000,
  OSV_PRODUCT_DC = 0x80000,
};

enum { OS_PLATFORM_WIN32S = 0, OS_PLATFORM_9X = 1, OS_PLATFORM_NT = 2 };

// What GetVersionEx (and, without the extended form, the registry) told about the system.
struct OsVersionInfo {
  DWORD dwPlatform;         // OS_PLATFORM_*
  DWORD dwMajor, dwMinor;
  BOOL bHaveProductType;    // the extended form answered
  BYTE nProductType;        // 1 workstation, 2 domain controller, 3 server
  LPCSTR pszRegistryType;   // ProductType from the registry when the basic form was used
};

// Version flags of a described system (the portable core of GetOsVersionFlags).
DWORD OsVersionFlagsFrom(const OsVersionInfo& info);

#ifdef _WIN32
// ProductType under HKLM\SYSTEM\CurrentControlSet\Control\ProductOptions into nOutSize bytes,
// always terminated; FALSE (and an empty text) when it is missing, not a string or too long.
BOOL ReadRegistryProductType(char* pszOut, DWORD nOutSize);

// Flags of the running system; FALSE (flags 0) when the version cannot be read.
BOOL GetOsVersionFlags(DWORD* pdwFlags);

// Seconds the socket has been connected; -1 for no socket or not connected or failure; 1 on
// the 9x family, which lacks the option.
int GetSocketConnectTime(SOCKET s);
BOOL IsSocketConnected(SOCKET s);

enum { MAC_BUFFER_SIZE = 128 };

struct _IP_ADAPTER_INFO;
// Hardware addresses of the Ethernet adapters of a GetAdaptersInfo list, one after another in
// list order, into nOutSize bytes: an address that does not fit whole is left out with all that
// follow. Answers the count.
int CopyEthernetAddresses(const _IP_ADAPTER_INFO* pList, BYTE* pOut, int nOutSize);
// The same over the system's adapters; -1 when GetAdaptersInfo fails.
int GetMacAddresses(BYTE* pOut, int nOutSize = MAC_BUFFER_SIZE);
#endif
