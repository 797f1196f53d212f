# What single files of this folder need from the build.

# The default belongs to no real store, and its private half was not kept.
set(BRAKENHOLD_STORE_PUBLIC_KEY "\
MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAs6UG4UzdI+QNKPcqBOSNGhMLKLXhPlwfk4AdCGa8pUdmDDwNHEQ6Ix\
6+k8SVFTGBOAsbzxgriz4/Hg5ER31UA7SDCR67FEtv/7/v9OcGvqycF308DdieMhnvQAfUmiyc0Unx1I7OPI/MpYk0RmLedoIn\
yrC1cuTE0P0DJVwpSqJy/XNPsCKg6Ki3xBqgHF+Hw0mcG/qhq2aRw3Sj2IHlMdirSkOuT2p9g4EwzScT+Iz5ZwSOo1rtwVygZI\
gMFvkj96M3OOkcVyI5r2XZ+MGmvxU8m1YI2v5joAQ+WbTh13V6PQ0U23Q7tBZ0Dwc5QTQ2foAxrkcVpg8MdLG/rWIIaQIDAQAB"
    CACHE STRING "The store's RSA public key: DER in Base64")
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/PlatformOperation.cpp PROPERTIES
    COMPILE_DEFINITIONS BRAKENHOLD_STORE_PUBLIC_KEY="${BRAKENHOLD_STORE_PUBLIC_KEY}")

# Every start, and so every test, digests the whole pack.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/CMD5Checksum.cpp PROPERTIES
    COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
