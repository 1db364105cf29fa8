// Keeps the rich-edit 2.0 library loaded for the whole process.
#include "controls/RichEditLoader.h"

CRichEditLoader g_richEditLoader;

CRichEditLoader::~CRichEditLoader()
{
  if (m_hModule != NULL) ::FreeLibrary(m_hModule);
}

BOOL InitRichEdit20()
{
  if (!AfxInitRichEdit()) return FALSE;
  if (g_richEditLoader.m_hModule == NULL)
    g_richEditLoader.m_hModule = ::LoadLibraryA("RICHED20.DLL");
  return g_richEditLoader.m_hModule != NULL;
}
