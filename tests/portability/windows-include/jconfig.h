/* libjpeg-turbo's configuration as its own build writes it for a 64-bit Windows target (the
 * same version as Debian's), so that the core's use of libjpeg is checked against what a
 * Windows build would see rather than against the Linux build's settings. */
#define JPEG_LIB_VERSION 62
#define LIBJPEG_TURBO_VERSION 2.1.5
#define LIBJPEG_TURBO_VERSION_NUMBER 2001005
#define C_ARITH_CODING_SUPPORTED 1
#define D_ARITH_CODING_SUPPORTED 1
#define MEM_SRCDST_SUPPORTED 1

#ifndef BITS_IN_JSAMPLE
#define BITS_IN_JSAMPLE 8
#endif

#undef RIGHT_SHIFT_IS_UNSIGNED

/* Windows' own "boolean" is an unsigned char (rpcndr.h). */
#ifndef __RPCNDR_H__
typedef unsigned char boolean;
#endif
#define HAVE_BOOLEAN

/* Windows' own INT16 and INT32 (basetsd.h). */
#if !(defined(_BASETSD_H_) || defined(_BASETSD_H))
typedef short INT16;
typedef signed int INT32;
#endif
#define XMD_H
