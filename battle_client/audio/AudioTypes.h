/*
 * Supplies the enumerations that the audio code shares: groups, slots, mixer outputs, play modes,
 * record states and sound ids. Their values are written out because they serve as numbers
 * elsewhere, as indexes, as levels to compare or as ids in the sound table. Renumbering an entry
 * therefore changes behaviour even where the code still compiles.
 */
#pragma once

#include <cstdint>

#include "ui/framework/kit/UIButton.h"

namespace KyvGame {

enum class AudioEffectGroupType : int32_t { UIEffect = 1, WorldEffect = 2, GroupMax = 3 };
enum class AudioBgType : int32_t { AudioBgNone = 0, AudioBgLevel = 1, AudioBgUI = 2, AudioBgMax = 3 };
// Each value is a slot of its own: a new sound in a slot first stops the slot's last one, and
// leaves the other slot alone.
enum class SingleAudioType : int32_t { CreateHero = 0, Emoji = 1 };
enum class AudioLevelType : int32_t { Bgm = 0, Level1 = 1, Level2 = 2, Level3 = 3, Level4 = 4 };
// The value picks the mixer group, in the order Bgm, UI, Voice, Skill, Master, BOSS_Skill, so a
// new type goes in together with its group path. TypeMax is the count and has no group.
enum class GameAudioMixType : int32_t { LevelBgm = 0, UI = 1, Voice = 2, Skill = 3, Master = 4, BOSS_Skill = 5, TypeMax = 6 };
using UIButtonSoundType = WukGame::UIButtonSoundType;
enum class SpecialBgSoundType : int32_t { SOUND_TYPE_LOGIN = 1001, SOUND_TYPE_COUNTRYWAR = 1002, SOUND_TYPE_SELECT_ROLE = 1003 };

// How a descriptor's clips are chosen and repeated.
enum class SoundPlayMode : int32_t {
    // Picks by weight, so a clip of weight 0 is passed over.
    SOUND_PLAY_ONCE = 0,
    // Takes the clips in list order without regard to weight and starts again after the last:
    // three clips give a, b, c, a.
    SOUND_PLAY_LOOP_SEQ = 1,
    SOUND_PLAY_LOOP_RANDOM = 2,
    SOUND_PLAY_RANDOM_ONCE_LOOP = 3,
    SOUND_PLAY_ONCE_RANDOM = 4,
};

// A one-shot runs from Loading through Playing to Finish; a sequential loop passes through
// WaitNextLoop between two passes. Pause is entered from Playing and left to Playing. A sound
// effect stuck in Loading for two seconds goes to Finish.
enum class AudioPlayStatus : int32_t { Init = 0, WaitNextLoop = 1, Loading = 2, Playing = 3, Pause = 4, Finish = 5 };

// The sound ids the program names (rows of the sound table).
enum class SysEffectSoundID : uint32_t {
    // The ids have gaps, for example 275 is followed by 277, so they can't be walked by adding
    // one. 200, 201, 252 and 253 also stand as plain numbers in AudioSys::OnClickButtonSound and
    // have to change there too.
    NONE = 0, SysSoundClick = 200, SysSoundCloseClick = 201, SysSoundGongXiHuoDe = 202, SysSoundMove = 250,
    SysSoundMoveDiscard = 251, SysSoundBlend = 252, SysSoundBlendMaxLv = 253, SysSoundPlayMod = 254,
    SysSoundActivity = 255, SysSoundShop = 256, SysSoundBlendSeries_do = 257, SysSoundBlendSeries_re = 258,
    SysSoundBlendSeries_mi = 259, SysSoundBlendSeries_so = 260, SysSoundBlendFiveClear = 261,
    SysSoundReplaceHero = 262, SysSoundBlendGold = 263, SysSoundBlendOpenBox = 264, SysSoundCutToFlag = 265,
    SysSoundCutToMove = 266, SysSoundCutToRemove = 267, SysSoundCutToBlack = 268, SysSoundCutToAdd = 269,
    SysSoundCutToUp = 270, SysSoundBattleVictoryBgm = 271, SysSoundBattleLoseBgm = 272,
    SysSoundBattleBlast = 273, SysSoundBattleAddHp = 274, SysSoundBattleHurt = 275,
    SysSoundBlendLongPress = 277, SysSoundCardSummon = 278, SysSoundTalentUpgrade = 280,
    SysSoundBoxUpgrade = 281, SysSoundUpPower = 282, SysSoundSkillUnlock = 283, SysSoundPlayerUpgrade = 284,
    SysSoundFuncUnlock = 285, SysSoundShopBoxEffect = 286, SysSoundShopCardEffect = 287,
    SysSoundShopBoxOpen = 288, SysSoundCardGreen = 289, SysSoundCardBlue = 290, SysSoundCardViolet = 291,
    SysSoundShopBoxOpenSkin = 292, SysSoundBattleSelectSkillClick = 293, SysSoundFirstCharge = 294,
    SysSoundSuperWelfareWheel = 295, SysSoundChouKa = 296, SysSoundchoukaZi = 297, SysSoundChouKaJin = 298,
    SysSoundShengJi = 299, SysSoundTuPo = 300, SysSoundZhuangBeiQiangHua = 301,
    SysSoundZhuangBeiShengXing = 302, SysSoundChouKaLiangXiang = 303, SysSoundYingXiongChuXian = 304,
    SysSoundChouKaFenJie = 305, SysSoundHuoDongYinXiao = 306, SysSoundTabLan = 307, SysSoundBeiBao = 308,
    SysSoundJuNeiDaoJuDaKaio = 309, SysSoundJuNeiDaoJuGuanBi = 310, SysSoundYingXiongShangZhen = 311,
    SysSoundYingXiongXiaChang = 312, SysSoundJinBi = 313, SysSoundZuanShi = 314,
    SysSoundChuanTuoZhuangBei = 315, SysSoundHuaDongYinXiao = 316, SysSoundJueSeShengXing = 317,
    SysSoundQieHuanShuXing = 318, SysSoundYingXiongXiangQing = 319, SysSoundJinRuChouKa = 320,
    SysSoundXinYuanDan = 321, SysSoundQieHuanKaChi = 322, SysSoundYingXiongBeiBaoTuoZhan = 323,
    SysSoundKaiShiYouXi = 324, SysSoundChouKaLiangKa = 325, SysSoundXiuWeiSuccess = 326,
    SysSoundXiuWeiFaGuang = 327, SysSoundXiuWeiGuangQiu = 328, SysSoundXiuWeiLeiDian = 329,
    SysSoundXiuWeiShiBai = 330, SysSoundBattleWin = 413, SysSoundBattleLose = 414,
    SysSoundSelectHeroFightAnim = 415, SysSoundBossComming = 416, SysSoundWorldBossBoxFly = 417,
    SysSoundWorldBossBoxDamage = 418, SysSoundWorldBossBoxOpen = 419, SysDrawCardTenShow = 420,
    SysDrawCardOneShow = 421, SysDrawCardJiShow = 422, SysDrawCardGet = 423, SysMoneyTreeFly = 424,
    SysSoundHeroLevelUp = 426, SysSoundPopUp = 427, SysSoundCoinDrop = 428, SysSoundUpSuccess = 429,
    SysSoundWear = 430, SysSoundAfterGrowEquipSuc = 431, SysFaBaoUpStar = 523, SysFaBaoDraw = 524,
    SysFaBaoDrawJi = 525, SysFaBaoBattle = 526, SysFaBaoUnBattle = 527,
};

}  // namespace KyvGame
