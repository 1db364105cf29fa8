// A minimal data object that carries one bitmap, so the rich edit can hold it as a picture.
#include "controls/BitmapDataObject.h"

// Holds one storage medium with its format and hands out duplicates of its bitmap through
// IDataObject. SetBitmap must come first; GetOleObject then passes this object to OLE, which
// builds a static picture from it. The lifetime is governed by the reference count alone, so the
// object has to be created with new.
CBitmapDataObject::CBitmapDataObject() : m_nRefCount(0), m_bRelease(FALSE)
{
  // An empty medium and m_bRelease FALSE let the object be destroyed before a bitmap was set.
  memset(&m_stgmed, 0, sizeof(m_stgmed));
  memset(&m_format, 0, sizeof(m_format));
}

CBitmapDataObject::~CBitmapDataObject()
{
  if (m_bRelease) ::ReleaseStgMedium(&m_stgmed);
}

STDMETHODIMP CBitmapDataObject::QueryInterface(REFIID riid, void** ppvObject)
{
  if (ppvObject == NULL) return E_POINTER;
  if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDataObject)) {
    *ppvObject = static_cast<IDataObject*>(this);
    AddRef();
    return S_OK;
  }
  *ppvObject = NULL;
  return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) CBitmapDataObject::AddRef()
{
  return ++m_nRefCount;
}

STDMETHODIMP_(ULONG) CBitmapDataObject::Release()
{
  // Needs an earlier AddRef or QueryInterface: from 0 the unsigned count would wrap round and the
  // delete would not be reached.
  if (--m_nRefCount != 0) return m_nRefCount;
  delete this;  // releases the medium it owns
  return 0;
}

STDMETHODIMP CBitmapDataObject::GetData(FORMATETC* pformatetcIn, STGMEDIUM* pmedium)
{
  if (pmedium == NULL) return E_INVALIDARG;
  // The receiver gets its own bitmap and frees it independently; pUnkForRelease NULL tells it so.
  // The stored one stays for further requests.
  HANDLE hCopy = ::OleDuplicateData(m_stgmed.hBitmap, CF_BITMAP, 0);
  if (hCopy == NULL) return E_HANDLE;
  pmedium->tymed = TYMED_GDI;
  pmedium->hBitmap = (HBITMAP)hCopy;
  pmedium->pUnkForRelease = NULL;
  return S_OK;
}

STDMETHODIMP CBitmapDataObject::GetDataHere(FORMATETC*, STGMEDIUM*) { return E_NOTIMPL; }
STDMETHODIMP CBitmapDataObject::QueryGetData(FORMATETC*) { return E_NOTIMPL; }
STDMETHODIMP CBitmapDataObject::GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) { return E_NOTIMPL; }

STDMETHODIMP CBitmapDataObject::SetData(FORMATETC* pformatetc, STGMEDIUM* pmedium, BOOL fRelease)
{
  if (pformatetc == NULL || pmedium == NULL) return E_INVALIDARG;
  // A medium stored earlier and owned would otherwise be lost.
  if (m_bRelease) ::ReleaseStgMedium(&m_stgmed);
  m_format = *pformatetc;
  // Copies the structure, not the bitmap, so both sides now hold the same handle. With fRelease
  // TRUE the caller must no longer free it; with FALSE the caller must keep it alive while this
  // object uses it.
  m_stgmed = *pmedium;
  m_bRelease = fRelease;
  return S_OK;
}

STDMETHODIMP CBitmapDataObject::EnumFormatEtc(DWORD, IEnumFORMATETC**) { return E_NOTIMPL; }
STDMETHODIMP CBitmapDataObject::DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) { return E_NOTIMPL; }
STDMETHODIMP CBitmapDataObject::DUnadvise(DWORD) { return E_NOTIMPL; }
STDMETHODIMP CBitmapDataObject::EnumDAdvise(IEnumSTATDATA**) { return E_NOTIMPL; }

void CBitmapDataObject::SetBitmap(HBITMAP hBitmap)
{
  FORMATETC format = {CF_BITMAP, NULL, DVASPECT_CONTENT, -1, TYMED_GDI};
  STGMEDIUM stgmed;
  memset(&stgmed, 0, sizeof(stgmed));
  stgmed.tymed = TYMED_GDI;
  stgmed.hBitmap = hBitmap;
  stgmed.pUnkForRelease = NULL;
  // TRUE makes this object the owner.
  SetData(&format, &stgmed, TRUE);
}

IOleObject* CBitmapDataObject::GetOleObject(IOleClientSite* pClientSite, IStorage* pStorage,
                                            HRESULT* phResult)
{
  // m_format tells OLE which format to render, so it must already be filled by SetData. The caller
  // releases the returned interface.
  IOleObject* pObject = NULL;
  *phResult = ::OleCreateStaticFromData(this, IID_IOleObject, OLERENDER_FORMAT, &m_format,
                                        pClientSite, pStorage, (void**)&pObject);
  if (FAILED(*phResult)) return NULL;
  return pObject;
}
