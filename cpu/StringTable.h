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
  Rating1100,
  Rating1200,
  Rating1300,
  Rating1400,
  Rating1500,
  Rating1600,
  Rating1700,
  Rating1800,
  Rating1900,
  Rating2000,
  Rating2100,
  Rating2200,
  Rating2400,
  Rating2500,
  Rating2600,
  Rating2700,
  Rating2800,
  Rating3000,
  Rating3200,
  // -- serial number and errata: add texts here --
  FmtSerialGroup,
  // -- usage sampler: add messages here --
  Count
};

std::string_view LoadStr(StrId id);

}  // namespace kelcpu
