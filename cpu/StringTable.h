#pragma once
// Every user-visible text of the library, looked up at use, so that a translation replaces them in
// one place.

#include <cstdint>
#include <string_view>

namespace kelcpu {

enum class StrId : uint16_t {
  // Value objects
  FmtBytes,
  FmtKb,
  FmtMb,
  FmtGb,
  FmtHex,
  FmtMhz,
  FmtGhz,
  FmtVersion,
  WordNo,
  WordYes,
  WordFalse,
  WordTrue,
  WordOff,
  WordOn,
  // Affinity entry and its system library
  AffinityLibrary,
  AffinityEntry,
  // Signature and names
  FmtSignature,
  // -- names: add model names here --
  NameIntelCeleron,
  NameIntelPentiumIII,
  NameIntelPentiumIIIXeon,
  NameIntelMobilePentiumIII,
  NameIntelMobileCeleron,
  NameIntelGeniuneProcessor,
  NameIntelPentium4,
  NameIntelXeonMP,
  NameIntelXeon,
  NameIntelMobilePentium4,
  NameIntel80486SX,
  NameIntel80486DX2,
  NameIntel80486DX4,
  NameIntelPentium,
  NameIntelPentiumOverdrive,
  NameIntelPentiumMMX,
  NameIntelPentiumPro,
  NameIntelPentiumIIOverdrive,
  NameIntelPentiumII,
  NameIntelPentiumIIXeon,
  NameIntelMobilePentiumII,
  NameAmdAm486DX2,
  NameAmdAm5x86,
  NameAmdK5,
  NameAmdK6,
  NameAmdK62,
  NameAmdK6III,
  NameCyrixMediaGX,
  NameCyrixCx5x86,
  NameCyrix6x86,
  NameCyrixGXm,
  NameCyrix6x86MX,
  NameCyrixM2,
  NameViaCyrixIII,
  NameIdtWinChip,
  NameIdtWinChip2,
  NameIdtWinChip3,
  NameNexGenNx586,
  NameUmcU5D,
  NameRiseIDragon,
  NameRiseIDragonII,
  // -- features: add descriptions here --
  FeatureFpu,
  FeatureTs,
  FeatureVme,
  FeatureFid,
  FeatureDe,
  FeatureVid,
  FeaturePse,
  FeatureTpp,
  FeatureTsc,
  FeatureTm,
  FeatureMsr,
  FeatureStc,
  FeaturePae,
  FeatureMce,
  FeatureEst,
  FeatureCx8,
  FeatureTm2,
  FeatureApic,
  FeatureCid,
  FeatureSep,
  FeatureMtrr,
  FeaturePge,
  FeatureMca,
  FeatureCmov,
  FeaturePat,
  FeaturePse36,
  FeaturePsn,
  FeatureClfsh,
  FeatureMp,
  FeatureNx,
  FeatureDtes,
  FeatureAcpi,
  FeatureMmxPlus,
  FeatureMmx,
  FeatureFxsr,
  FeatureSse,
  FeatureSse2,
  FeatureSs,
  FeatureHtt,
  FeatureLm,
  FeatureIa64,
  FeatureNow3dPlus,
  FeatureSbf,
  FeatureNow3d,
  FeatureUnknownName,
  FeatureUnknownDescription,
  // -- caches: add texts here --
  // -- speed: add rating texts here --
  // -- serial number and errata: add texts here --
  // -- usage sampler: add messages here --
  Count
};

std::string_view LoadStr(StrId id);

}  // namespace kelcpu
