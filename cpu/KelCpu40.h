#pragma once
// The CPU-identification library: include this one header.

#include "cpu/CpuAffinity.h"
#include "cpu/CpuBoolean.h"
#include "cpu/CpuNumber.h"
#include "cpu/CpuWord.h"
#include "cpu/Cpuid.h"
#include "cpu/CpuidInformation.h"
#include "cpu/IntelProcessorLookup.h"
#include "cpu/KelCpu.h"
#include "cpu/KelCpuLibrary.h"
#include "cpu/ProcessorInformation.h"
#include "cpu/ProcessorName.h"
#include "cpu/ProcessorNameDetect.h"
#include "cpu/ProcessorNameLookup.h"
#include "cpu/ProcessorSignature.h"
#include "cpu/ProcessorVendor.h"
#include "cpu/VendorTable.h"
