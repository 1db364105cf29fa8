// The cipher stage: AES in ECB over the codec's key.
#include "net/AesCipher.h"
#include "net/PacketCodec.h"

BOOL CCipherStage::Transform(const BYTE* pKey, int nKeyBits, const BYTE* pInput, int nLength,
                             BYTE* pOutput, int* pnOutput, DWORD dwFlags) {
  if (!(dwFlags & CODEC_AES) || pnOutput == nullptr)
    return FALSE;
  CAesCipher aes;
  if (!aes.SetKey(pKey, nKeyBits))
    return FALSE;
  if (dwFlags & CODEC_ENCODE)
    return aes.EncryptEcb(pInput, nLength, pOutput, pnOutput);
  if (dwFlags & CODEC_DECODE)
    return aes.DecryptEcb(pInput, nLength, pOutput, pnOutput);
  return FALSE;
}
