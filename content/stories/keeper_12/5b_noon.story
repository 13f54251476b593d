= keeper 12

= chapter 正午的誓言
+ route: b
+ love: 20
+ preview: 在正午的大退潮，把那道浪還給大海。索倫決定交出永恆，換一段與妳並肩的人生。
+ voice: 我想看看，妳白髮的樣子。
+ ending: gear_1
+ both: card_1201

= ticket 辭呈
@bg library @bgm daily
@title 最終話 | 正午的誓言
索倫的辭呈只有一行。十一位守時人輪流看了一遍。
@cast 洛恩 索倫 哈洛
洛恩/angry: 「因個人生涯規畫」？你哪來的生涯？
索倫/smile: 就快有了。
哈洛/serious: 你會蛀牙、會腰痛。照我估計，大概只剩六十年。
索倫/laugh/shine: 六十年！%NAME%，妳聽見了嗎？有兩萬多個下午。
洛恩/sad: ……笑成那樣，叫人怎麼反對啊。
@cast 索倫
索倫/no: 正午與午夜，就交給修好的大鐘自己敲。各位，最後再幫我一次。

= ticket 退潮之前
@bg rooftop_dawn @bgm night @fx light
大退潮的清晨。我檢查了十一遍閘門，手還是抖個不停。
索倫/no: 妳在想，是不是從我這裡奪走了什麼。
我: 那可是永遠啊。
索倫/smile: 我的永遠，只是同一天重複了三萬六千次。是妳來了以後，才有「明天」的。
? 索倫/no: 所以，明天想做什麼？
* 和你一起睡過頭。 | 4 4
  索倫/shy/heart: 遲到嗎……我一直很想試一次看看。
* 先帶你去看牙醫。 | 2 3
  索倫/sad/sweat: 人生比我想的還要嚴峻。
他把我的手包進掌心。不知不覺，我已經不抖了。

= ticket 十二個人的一分鐘
@bg harbour @bgm tension @se wind
十一點五十八分。海水退到了天邊，整座港灣成了一只空碗。
@cast 伊凡德 柯林
伊凡德/serious: 月亮就位。這是百年來最低的潮位。
柯林/laugh/roll: 船全都拖上岸啦！儘管放馬過來！
@cast 奧瑞爾 英格蘭姆
奧瑞爾/serious/in-top: 居民已全數撤往高處！
英格蘭姆/wink: 堤防的帳單，我就當作結婚禮金了。
@cast 索倫 @cut gear
索倫把手按上胸口，取出一枚小小的金色齒輪，放進我的掌心。它是溫的。
索倫/smile: 我的全部。拜託妳了，修鐘師。

= ticket 還給大海
@bg harbour @bgm tension now @se gears
齒輪嵌進閘門。我轉動發條，索倫朝著空蕩蕩的海灣，打開了懷錶。
@flash @shake rock @se impact @fx rain @filter dark
一百年前的巨浪，咆哮著衝進正午的陽光。
@rattle
索倫/serious/tremble: 二十秒……三十秒……%NAME%，撐住！
齒輪在尖叫。我閉上眼，用心跳一格一格地放行。五十八、五十九——
@bgm stop @filter white @fx off @se bell
十、十一、十二。
@beat 1.2
沒有第十三聲。
@filter off @fx light @bgm romance @se waves
海灣滿了，不多不少，剛好到堤防的邊緣。天上掛著一道彩虹。
索倫/surprised/startle: 哈……哈啾！
索倫/laugh: %NAME%，妳聽到了嗎？我好像感冒了！

= ticket 第一根白髮
@bg street @bgm home @fx petals
三年後。鐘塔下開了一間小小的鐘錶店，茶比修錶還有名。
@se footsteps
索倫/surprised/in-left: 抱歉，我遲到了四分鐘！因為早上照鏡子時，發現了不得了的東西。
他像捧著寶石似的，讓我看鬢角的一根白髮。
索倫/laugh/shine: 是和妳一起過的時間。它真的留在我身上了。
@bg garden @bgm romance @fx petals @se bell @burst chime
正午的鐘聲響起。他忽然單膝跪下，拿出那枚磨得發亮的金色齒輪。
索倫/serious: 我只剩下五十七年，實在不算多。
索倫/shy: 可是每一秒都是真的。%NAME%，妳願意全部收下嗎？
我: 願意。一秒都不准少。
@flash
索倫/smile/heart: 遵命。這一次，我會慢慢地走。
@scenery out @cast @bgm off @title 正午的誓言 | 完

= letter 放在早餐旁邊
+ love: 40
%NAME%：
妳還在睡，我捨不得叫醒妳，所以今天的店會晚一點開。我發現遲到是會上癮的。
從前我以為，會結束的東西都很可憐。現在我知道了，正因為會結束，今天早上的陽光才這麼好。
蜂蜜捲在桌上。原本有三個，請不要追究。
