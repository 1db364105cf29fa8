// CObject and CRuntimeClass: run-time class names, kind checks and creation by class.
#pragma once

#include "compat/Win32Compat.h"

class CObject;

// One static record per class that declares itself dynamic; m_pBaseClass links to its base.
struct CRuntimeClass
{
  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;
  CObject* (*m_pfnCreateObject)();  // NULL unless the class supports dynamic creation
  CRuntimeClass* m_pBaseClass;

  CObject* CreateObject() const;  // NULL when the class cannot be created by class
  BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

class CObject
{
public:
  virtual ~CObject() {}
  virtual CRuntimeClass* GetRuntimeClass() const;
  BOOL IsKindOf(const CRuntimeClass* pClass) const;

  static CRuntimeClass classCObject;

protected:
  CObject() {}

private:
  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name) \
public: \
  static CRuntimeClass class##class_name; \
  CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name) \
  static CObject* CreateObject();

#define AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, pfnNew) \
  CRuntimeClass class_name::class##class_name = { \
    #class_name, (int)sizeof(class_name), 0xFFFF, pfnNew, RUNTIME_CLASS(base_class_name)}; \
  CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, NULL)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name) \
  CObject* class_name::CreateObject() { return new class_name; } \
  AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, class_name::CreateObject)

// A checked downcast: NULL when the object is not of the class.
#define DYNAMIC_DOWNCAST(class_name, object) \
  ((object) != NULL && (object)->IsKindOf(RUNTIME_CLASS(class_name)) \
     ? static_cast<class_name*>(object) : (class_name*)NULL)
#define STATIC_DOWNCAST(class_name, object) (static_cast<class_name*>(object))
