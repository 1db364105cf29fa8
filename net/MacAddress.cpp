// Hardware addresses of the Ethernet adapters.
#include "net/SysUtil.h"

#include <iphlpapi.h>

#include <cstdlib>
#include <cstring>

int CopyEthernetAddresses(const _IP_ADAPTER_INFO* pList, BYTE* pOut, int nOutSize) {
  if (pOut == nullptr || nOutSize <= 0)
    return 0;
  int nCount = 0;
  int nPos = 0;
  for (const IP_ADAPTER_INFO* p = pList; p != nullptr; p = p->Next) {
    if (p->Type != MIB_IF_TYPE_ETHERNET)
      continue;
    int nLen = static_cast<int>(p->AddressLength);
    if (nLen <= 0)
      continue;
    if (nLen > MAX_ADAPTER_ADDRESS_LENGTH)
      nLen = MAX_ADAPTER_ADDRESS_LENGTH;
    if (nPos + nLen > nOutSize)
      break;
    std::memcpy(pOut + nPos, p->Address, static_cast<size_t>(nLen));
    nPos += nLen;
    ++nCount;
  }
  return nCount;
}

int GetMacAddresses(BYTE* pOut, int nOutSize) {
  if (pOut == nullptr || nOutSize <= 0)
    return 0;
  ULONG cb = 0;
  DWORD dwResult = GetAdaptersInfo(nullptr, &cb);
  if (dwResult == ERROR_NO_DATA)
    return 0;
  if (dwResult != ERROR_BUFFER_OVERFLOW || cb == 0)
    return -1;
  // The list can grow between the two calls; retry a few times with the size asked for.
  for (int nTry = 0; nTry < 3; ++nTry) {
    IP_ADAPTER_INFO* pList = static_cast<IP_ADAPTER_INFO*>(std::malloc(cb));
    if (pList == nullptr)
      return -1;
    dwResult = GetAdaptersInfo(pList, &cb);
    if (dwResult == ERROR_SUCCESS) {
      int nCount = CopyEthernetAddresses(pList, pOut, nOutSize);
      std::free(pList);
      return nCount;
    }
    std::free(pList);
    if (dwResult == ERROR_NO_DATA)
      return 0;
    if (dwResult != ERROR_BUFFER_OVERFLOW)
      return -1;
  }
  return -1;
}
