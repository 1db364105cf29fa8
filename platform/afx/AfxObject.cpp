// Run-time class records of CObject and the checks that walk them.
#include "afx/AfxObject.h"

// Answers kind questions by walking static class records: IsKindOf fetches the object's own record
// through the virtual GetRuntimeClass, and IsDerivedFrom follows m_pBaseClass until it meets
// pBaseClass or the NULL that ends the chain at CObject.
CRuntimeClass CObject::classCObject = {"CObject", (int)sizeof(CObject), 0xFFFF, NULL, NULL};

CRuntimeClass* CObject::GetRuntimeClass() const { return &CObject::classCObject; }

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
  return GetRuntimeClass()->IsDerivedFrom(pClass);
}

CObject* CRuntimeClass::CreateObject() const
{
  return m_pfnCreateObject != NULL ? m_pfnCreateObject() : NULL;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
  for (const CRuntimeClass* p = this; p != NULL; p = p->m_pBaseClass)
    if (p == pBaseClass)
      return TRUE;
  return FALSE;
}
