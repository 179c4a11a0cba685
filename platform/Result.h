/*
 * Builds signed 32-bit result codes from their unsigned bit patterns, so that the top bit alone
 * decides between failure and success. Drawing and sound codes put a small number under a base of
 * their own, while general and input codes are given as whole patterns. Several device names are
 * aliases of general codes, so a value alone does not always tell which device it came from.
 */
#pragma once
// Result codes of the platform's device calls, in the numbering the game's reports use:
// negative is failure, zero and positive pass. The engine's describeResult() turns a code
// into its name and description.
#include <cstdint>

using HRESULT = int32_t;

constexpr bool FAILED(HRESULT r) { return r < 0; }
constexpr bool SUCCEEDED(HRESULT r) { return r >= 0; }

// Values from 0x80000000 up turn negative in the cast, which is what FAILED() tests: 0x80004005
// becomes -2147467259.
constexpr HRESULT makeResult(uint32_t value) { return static_cast<HRESULT>(value); }
// The code must stay below 0x10000, or the OR would disturb the base: 120 gives 0x88760078.
constexpr HRESULT makeDrawResult(uint32_t code) { return makeResult(0x88760000u | code); }
// The same scheme with the sound base: 10 gives 0x8878000A.
constexpr HRESULT makeSoundResult(uint32_t code) { return makeResult(0x88780000u | code); }

constexpr HRESULT S_OK = 0;
// Positive, so SUCCEEDED() accepts it; a caller who must tell it from S_OK has to compare the
// value itself.
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_PENDING = makeResult(0x8000000Au);
constexpr HRESULT E_NOTIMPL = makeResult(0x80004001u);
constexpr HRESULT E_NOINTERFACE = makeResult(0x80004002u);
constexpr HRESULT E_POINTER = makeResult(0x80004003u);
constexpr HRESULT E_FAIL = makeResult(0x80004005u);
constexpr HRESULT CLASS_E_NOAGGREGATION = makeResult(0x80040110u);
constexpr HRESULT REGDB_E_CLASSNOTREG = makeResult(0x80040154u);
constexpr HRESULT E_ACCESSDENIED = makeResult(0x80070005u);
constexpr HRESULT E_HANDLE = makeResult(0x80070006u);
constexpr HRESULT E_OUTOFMEMORY = makeResult(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = makeResult(0x80070057u);

// Drawing.
constexpr HRESULT DD_OK = S_OK;
// This and the next three equal general codes, so a switch cannot hold both names as separate
// cases.
constexpr HRESULT DDERR_GENERIC = E_FAIL;
constexpr HRESULT DDERR_INVALIDPARAMS = E_INVALIDARG;
constexpr HRESULT DDERR_OUTOFMEMORY = E_OUTOFMEMORY;
constexpr HRESULT DDERR_UNSUPPORTED = E_NOTIMPL;
constexpr HRESULT DDERR_INVALIDMODE = makeDrawResult(120);
constexpr HRESULT DDERR_INVALIDRECT = makeDrawResult(150);
constexpr HRESULT DDERR_NOTFOUND = makeDrawResult(255);
constexpr HRESULT DDERR_OUTOFVIDEOMEMORY = makeDrawResult(380);
constexpr HRESULT DDERR_SURFACEBUSY = makeDrawResult(430);
constexpr HRESULT DDERR_SURFACELOST = makeDrawResult(450);
constexpr HRESULT DDERR_WASSTILLDRAWING = makeDrawResult(540);
constexpr HRESULT DDERR_WRONGMODE = makeDrawResult(587);
constexpr HRESULT DDERR_UNSUPPORTEDMODE = makeDrawResult(590);
constexpr HRESULT DDERR_NODIRECTDRAWHW = makeDrawResult(563);

// Sound.
constexpr HRESULT DS_OK = S_OK;
constexpr HRESULT DSERR_ALLOCATED = makeSoundResult(10);
constexpr HRESULT DSERR_CONTROLUNAVAIL = makeSoundResult(30);
constexpr HRESULT DSERR_INVALIDPARAM = E_INVALIDARG;
constexpr HRESULT DSERR_INVALIDCALL = makeSoundResult(50);
constexpr HRESULT DSERR_GENERIC = E_FAIL;
constexpr HRESULT DSERR_PRIOLEVELNEEDED = makeSoundResult(70);
constexpr HRESULT DSERR_OUTOFMEMORY = E_OUTOFMEMORY;
constexpr HRESULT DSERR_BADFORMAT = makeSoundResult(100);
constexpr HRESULT DSERR_NODRIVER = makeSoundResult(120);
constexpr HRESULT DSERR_ALREADYINITIALIZED = makeSoundResult(130);
constexpr HRESULT DSERR_BUFFERLOST = makeSoundResult(150);
constexpr HRESULT DSERR_OTHERAPPHASPRIO = makeSoundResult(160);
constexpr HRESULT DSERR_UNINITIALIZED = makeSoundResult(170);

// Input.
constexpr HRESULT DI_OK = S_OK;
// Input codes are written as whole patterns, with no base of their own.
constexpr HRESULT DIERR_NOTACQUIRED = makeResult(0x8007000Cu);
constexpr HRESULT DIERR_INPUTLOST = makeResult(0x8007001Eu);
constexpr HRESULT DIERR_DEVICENOTREG = REGDB_E_CLASSNOTREG;
constexpr HRESULT DIERR_OTHERAPPHASPRIO = E_ACCESSDENIED;
constexpr HRESULT DIERR_INVALIDPARAM = E_INVALIDARG;
