// Keeps the rich-edit 2.0 library loaded for the whole process.
#pragma once

#include "afx/afxwin.h"

// The one global holder of "RICHED20.DLL"; frees the module at program exit.
class CRichEditLoader
{
public:
  CRichEditLoader() : m_hModule(NULL) {}
  virtual ~CRichEditLoader();

  HMODULE m_hModule;  // null until loaded
};

extern CRichEditLoader g_richEditLoader;

// Runs the framework's rich-edit initialisation and loads the 2.0 library once; TRUE while
// the library is held.
BOOL InitRichEdit20();
