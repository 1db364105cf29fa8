// A minimal data object that carries one bitmap, so the rich edit can hold it as a picture.
#pragma once

#include "afx/afxwin.h"

#include <ole2.h>

// Created with a count of 0; the first QueryInterface takes the reference that its user
// releases. After SetBitmap the object owns the bitmap and frees it with its last release.
class CBitmapDataObject : public IDataObject
{
public:
  CBitmapDataObject();

  // IUnknown
  STDMETHODIMP QueryInterface(REFIID riid, void** ppvObject) override;
  STDMETHODIMP_(ULONG) AddRef() override;
  STDMETHODIMP_(ULONG) Release() override;

  // IDataObject
  STDMETHODIMP GetData(FORMATETC* pformatetcIn, STGMEDIUM* pmedium) override;
  STDMETHODIMP GetDataHere(FORMATETC* pformatetc, STGMEDIUM* pmedium) override;
  STDMETHODIMP QueryGetData(FORMATETC* pformatetc) override;
  STDMETHODIMP GetCanonicalFormatEtc(FORMATETC* pformatectIn, FORMATETC* pformatetcOut) override;
  STDMETHODIMP SetData(FORMATETC* pformatetc, STGMEDIUM* pmedium, BOOL fRelease) override;
  STDMETHODIMP EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** ppenumFormatEtc) override;
  STDMETHODIMP DAdvise(FORMATETC* pformatetc, DWORD advf, IAdviseSink* pAdvSink,
                       DWORD* pdwConnection) override;
  STDMETHODIMP DUnadvise(DWORD dwConnection) override;
  STDMETHODIMP EnumDAdvise(IEnumSTATDATA** ppenumAdvise) override;

  // Hands the bitmap to the object, which owns it from then on.
  void SetBitmap(HBITMAP hBitmap);
  // A static picture object over this data for the given site and storage; NULL on failure,
  // with the OLE code in *phResult.
  IOleObject* GetOleObject(IOleClientSite* pClientSite, IStorage* pStorage, HRESULT* phResult);

protected:
  virtual ~CBitmapDataObject();

  ULONG m_nRefCount;
  BOOL m_bRelease;        // the stored medium is ours to release
  STGMEDIUM m_stgmed;
  FORMATETC m_format;
};
